#pragma once
// The game's analytics: every event goes through here to FireBaseLogManger, which talks to the
// analytics service; the connectivity events come from FlurryNetwork and the attribution
// milestones from AdjustLogManger.
#include <string>
#include <string_view>

#include "game/analytics/AdjustLogManger.h"
#include "game/analytics/AnalyticsService.h"
#include "game/analytics/FireBaseLogManger.h"
#include "game/analytics/FlurryNetwork.h"

namespace engine {
class Engine;
}
namespace platform {
struct Services;
}

class AnalyticeManager : public AnalyticsService {
public:
    static constexpr int kLevelsPerGroup = 95;

    // The platform's analytics and attribution; the engine for the probe and the frame step.
    AnalyticeManager(platform::Services& services, engine::Engine* engine);

    // The level bucket: key "group" + level / 95, value the level.
    static std::string LevelGroupKey(int level);

    void FlurryLog(bool log, std::string_view eventName);
    void FlurryLog(bool debug, std::string_view eventName, std::string_view key, std::string_view value);

    void LogEvent(std::string_view name) override { FlurryLog(true, name); }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        FlurryLog(true, name, parameter, value);
    }
    void LogPlayerLoginDays() override { firebase.LogPlayerLoginDays(); }
    void NetworkConnect() override { network_.NetworkConnect(); }
    void PingGoogle() override { network_.PingGoogle(); }
    void LogPurchaseCount(int count) override;
    void LogLevelPassed(int level) override;
    void LogVideoAdsShow() override { FlurryLog(debugLog, "VideoAdsShow"); }
    void LogVideoAdsByLevel(int level) override { LogByLevel("VideoAdsByLevel", level); }
    void LogFullAdsShow() override { FlurryLog(debugLog, "FullAdsShow"); }
    void LogFullAdsByLevel(int level) override { LogByLevel("FullAdsByLevel", level); }
    void LogFullAdsIsReady(bool isLoaded) override { LogReady("FullAdsIsReady", isLoaded); }
    void LogFullAdsIsReadyAfterFirstShow(bool isLoaded) override {
        LogReady("FullAdsIsReadyAfterFirstShow", isLoaded);
    }

    void InitAttribution(bool isNewUser) override { adjust.Init(isNewUser); }
    void AttributionWinCount(int level) override { adjust.LogWinCount(level); }
    void AttributionAdShown() override { adjust.ShowAdCount(adjust.ShowAdCount() + 1); }

    bool debugLog = true;
    FireBaseLogManger firebase;
    AdjustLogManger adjust;

private:
    void LogByLevel(std::string_view eventName, int level);
    void LogReady(std::string_view eventName, bool isLoaded);

    FlurryNetwork network_;
};
