#pragma once
// The only class that talks to the analytics service. The service answers its dependency check
// on a worker thread some time after start-up; events logged before that wait here (up to
// kMaxPending, oldest dropped first) and go out, in order, once the check has succeeded. A failed
// check drops them and every later event of the run. Also owns the level and days-played
// milestone events.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "platform/analytics/Analytics.h"

namespace engine {
class Engine;
}

class FireBaseLogManger {
public:
    static constexpr std::string_view PlayerLoginDaysCount_KEY = "PlayerLoginDaysCount_KEY";
    static constexpr size_t kMaxPending = 256;

    // Starts the dependency check; with an engine, what waited is sent on the first frame after
    // the check succeeded even when no further event comes.
    FireBaseLogManger(platform::Analytics* service, engine::Engine* engine);

    void FireBaseLog(std::string_view eventName);
    void FireBaseLog(std::string_view eventName, std::string_view key, std::string_view value);
    // Levels 1, 2, 3, 5, 10, ... 1000.
    void LogLevelPassed(int level);
    // One more day played; milestones at the counts 1, 2, 3, 4, 7, ... 89.
    void LogPlayerLoginDays();

    bool inited() const;
    size_t PendingCount() const { return pending_.size(); }
    bool showLog = true;

private:
    enum State : int { Checking, Ready, Failed };
    struct Pending {
        std::string name;
        platform::EventParameters parameters;
    };

    void Log(std::string name, platform::EventParameters parameters);
    void Send(const Pending& event);
    // Sends or drops what waited, once the check has answered.
    void Settle();

    platform::Analytics* service_;
    // Shared with the check's continuation, which may outlive this manager.
    std::shared_ptr<std::atomic<int>> state_ = std::make_shared<std::atomic<int>>(Checking);
    std::vector<Pending> pending_;
    bool settled_ = false;
    engine::Subscription frames_;
};
