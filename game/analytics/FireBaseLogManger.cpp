/*
 * Holds analytics events back until the service's dependency check has answered, then sends them
 * in order or drops them. The check's callback only changes a shared atomic state; the queue has
 * no lock and must stay on the thread that logs and runs the frames. Settle applies the answer
 * once, called by the frame event or by the next Log, whichever comes first. The milestone methods
 * build their names from the level language and use the same path.
 */
#include "game/analytics/FireBaseLogManger.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

namespace {
constexpr std::array kLevelMilestones{1, 2, 3, 5, 10, 15, 20, 30, 50, 75, 100, 200, 400, 600, 1000};
constexpr std::array kDayMilestones{1, 2, 3, 4, 7, 9, 14, 19, 29, 49, 89};

template <size_t N>
bool contains(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string upperLevelCode() {
    std::string code(quelt::model::Extensions::GetLevelLanguageName(ShareClass::languenow));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return code;
}
}  // namespace

FireBaseLogManger::FireBaseLogManger(platform::Analytics* service, engine::Engine* engine)
    : service_(service) {
    // Starting in Failed keeps a null service_ from being used, since Send is reached only in the
    // Ready state.
    if (!service_) {
        engine::Log::error("FireBase", "no analytics service: no event is sent in this run");
        state_->store(Failed);
        return;
    }
    if (engine) frames_ = engine::Subscription(engine->afterLateUpdate, [this] { Settle(); });
    // The callback stores the answer and does nothing more. Sending from here would touch pending_
    // on the check's thread.
    service_->checkDependencies(
        [state = state_](bool available) { state->store(available ? Ready : Failed); });
}

bool FireBaseLogManger::inited() const {
    return state_->load() == Ready;
}

void FireBaseLogManger::FireBaseLog(std::string_view eventName) {
    Log(std::string(eventName), {});
}

void FireBaseLogManger::FireBaseLog(std::string_view eventName, std::string_view key,
                                    std::string_view value) {
    Log(std::string(eventName), {{std::string(key), std::string(value)}});
}

void FireBaseLogManger::Log(std::string name, platform::EventParameters parameters) {
    // When the check has ended since the last frame, this sends the waiting events ahead of the
    // new one.
    Settle();
    switch (state_->load()) {
        case Ready:
            Send({std::move(name), std::move(parameters)});
            return;
        case Failed:
            return;
        default:
            if (pending_.size() >= kMaxPending) {
                // The warning reads the oldest event's name, so it must come before the erase.
                // Dropping one before adding one keeps the queue at 256 at most.
                engine::Log::warning("FirebaseLog", "too many events before the service is ready: dropped " +
                                                        pending_.front().name);
                pending_.erase(pending_.begin());
            }
            pending_.push_back({std::move(name), std::move(parameters)});
    }
}

void FireBaseLogManger::Send(const Pending& event) {
    service_->logEvent(event.name, event.parameters);
    if (!showLog) return;
    std::string line = event.name;
    for (const auto& [key, value] : event.parameters) line += "{" + key + ": " + value + "}";
    engine::Log::debug("FirebaseLog", line);
}

void FireBaseLogManger::Settle() {
    if (settled_) return;
    const int state = state_->load();
    if (state == Checking) return;
    // From here on Settle returns at its first line, and the frame subscription, which served only
    // to wait for the answer, is released.
    settled_ = true;
    frames_.reset();
    std::vector<Pending> waiting = std::move(pending_);
    pending_.clear();
    if (state == Failed) {
        engine::Log::error("FireBase", "Could not resolve all Firebase dependencies: unavailable");
        if (!waiting.empty())
            engine::Log::warning("FirebaseLog", std::to_string(waiting.size()) + " waiting events dropped");
        return;
    }
    for (const Pending& event : waiting) Send(event);
}

void FireBaseLogManger::LogLevelPassed(int level) {
    if (!contains(kLevelMilestones, level)) return;
    const std::string name = upperLevelCode() + "_PassedLevel" + std::to_string(level);
    FireBaseLog(name, "Passed", "Yes");
    engine::Log::error("FireBase", "{" + name + ":Passed:Yes}");
}

void FireBaseLogManger::LogPlayerLoginDays() {
    const int count = PrefKeys::PlayerLoginDaysCount_KEY.GetInt();
    // The new count is stored before the milestone check, so that ordinary days count too. The
    // table is compared with the old count and the name uses the new one: a stored 1 becomes 2 and
    // sends "Played2Days", while a stored 4 becomes 5 and sends "Played5Days".
    PrefKeys::PlayerLoginDaysCount_KEY.SetInt(count + 1);
    if (!contains(kDayMilestones, count)) return;
    const std::string name = upperLevelCode() + "_Played" + std::to_string(count + 1) + "Days";
    FireBaseLog(name, "Login", "Yes");
    engine::Log::error("FireBase", "{" + name + ":Login:Yes}");
}
