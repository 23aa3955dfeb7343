/*
 * Plays ad loads and shows through a queue of timed work that one thread runs. load() and show()
 * change a format's state under the mutex and post work; the thread takes items as they fall due
 * and calls the listener with the mutex released. A format goes from Idle to Loading to Loaded and
 * back to Idle when shown, or straight back to Idle when the load does not fill.
 */
#include "platform/ads/AdSimulator.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Ads";
}

AdSimulatorSettings AdSimulatorSettings::fromSettings(const engine::Settings& settings) {
    AdSimulatorSettings s;
    s.loadDelaySeconds = std::max(0.0, settings.getDouble("ads.loadDelay", s.loadDelaySeconds));
    s.fill = settings.getBool("ads.fill", s.fill);
    std::string outcome = settings.getString("ads.rewardOutcome", "reward");
    if (outcome != "reward" && outcome != "skip")
        engine::Log::warning(kTag, "ads.rewardOutcome '" + outcome + "' unknown; rewards are granted");
    s.reward = outcome != "skip";
    s.bannerHeight = int(std::max(0LL, settings.getInt("ads.bannerHeight", s.bannerHeight)));
    return s;
}

AdSimulator::AdSimulator(AdSimulatorSettings settings, std::shared_ptr<AdScreen> screen)
    : settings_(settings), screen_(std::move(screen)), thread_([this] { run(); }) {}

AdSimulator::~AdSimulator() {
    {
        // Waits for a close callback that is already running; later ones find null and post
        // nothing.
        std::lock_guard lock(alive_->mutex);
        alive_->simulator = nullptr;
    }
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so run() cannot miss it between testing the flag and starting to
        // wait.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdSimulator::setListener(std::shared_ptr<AdListener> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void AdSimulator::load(AdFormat format) {
    {
        std::lock_guard lock(mutex_);
        if (states_[int(format)] != State::Idle) return;
        states_[int(format)] = State::Loading;
    }
    auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(settings_.loadDelaySeconds));
    post(delay, [this, format] { finishLoad(format); });
}

void AdSimulator::failLoad(AdFormat format, std::string error) {
    // Posted rather than called, so the failure also arrives on the simulator's thread. The
    // format's state is left alone: an ad already loaded stays loaded.
    post({}, [this, format, error = std::move(error)] {
        deliver([&](AdListener& l) { l.onAdLoadFailed(format, error); });
    });
}

bool AdSimulator::isLoaded(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return states_[int(format)] == State::Loaded;
}

bool AdSimulator::show(AdFormat format) {
    {
        std::lock_guard lock(mutex_);
        if (states_[int(format)] != State::Loaded) return false;
        // Idle from here on, so a second show() returns false and the next load may start while
        // this ad is still on screen.
        states_[int(format)] = State::Idle;
    }
    post({}, [this, format] {
        deliver([&](AdListener& l) { l.onAdShown(format); });
        // Banner and native ads end here: they are reported shown, but never rewarded or closed.
        if (!isFullScreen(format)) return;
        if (!screen_) {
            finishShow(format, true);
            return;
        }
        // The screen may keep this callback longer than the simulator lives, so it holds the
        // shared Alive and not `this`. Its lock is held during the post, which keeps the
        // destructor from finishing in between.
        screen_->present(format, [alive = alive_, format](bool watched) {
            std::lock_guard lock(alive->mutex);
            if (AdSimulator* simulator = alive->simulator)
                simulator->post({}, [simulator, format, watched] { simulator->finishShow(format, watched); });
        });
    });
    return true;
}

void AdSimulator::finishShow(AdFormat format, bool watched) {
    // The reward is reported before the close, so a listener knows the result by the time the ad
    // closes.
    if (isRewarded(format) && settings_.reward && watched)
        deliver([&](AdListener& l) { l.onAdRewarded(format); });
    deliver([&](AdListener& l) { l.onAdClosed(format); });
}

void AdSimulator::finishLoad(AdFormat format) {
    {
        std::lock_guard lock(mutex_);
        states_[int(format)] = settings_.fill ? State::Loaded : State::Idle;
    }
    if (settings_.fill)
        deliver([&](AdListener& l) { l.onAdLoaded(format); });
    else
        deliver([&](AdListener& l) { l.onAdLoadFailed(format, "no fill"); });
}

void AdSimulator::post(Clock::duration delay, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        // A multimap keeps equal keys in insertion order, so items due at the same instant run in
        // the order they were posted.
        queue_.emplace(Clock::now() + delay, std::move(work));
    }
    wake_.notify_all();
}

void AdSimulator::deliver(const std::function<void(AdListener&)>& call) {
    std::shared_ptr<AdListener> listener;
    {
        std::lock_guard lock(mutex_);
        listener = listener_;
    }
    if (listener) call(*listener);
}

void AdSimulator::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto due = queue_.begin()->first;
        if (Clock::now() < due) {
            // Also woken by post(), then looks at the front again: with a load due in 1.0 s, a
            // failLoad() made after 0.2 s sorts first and runs at once.
            wake_.wait_until(lock, due);
            continue;
        }
        auto work = std::move(queue_.begin()->second);
        queue_.erase(queue_.begin());
        // The work locks this same mutex in deliver() and finishLoad(), so it must run unlocked.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::error(kTag, std::string("ad listener failed: ") + e.what());
        }
        lock.lock();
    }
}

}  // namespace platform
