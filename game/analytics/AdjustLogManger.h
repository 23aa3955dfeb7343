#pragma once
// Level milestones for the attribution service, from players who first started this release or
// a later one. Each milestone's token belongs to the service account and is the setting
// "attribution.tokens.<level index>".
#include <string_view>

#include "platform/analytics/Attribution.h"

class AdjustLogManger {
public:
    static constexpr std::string_view kTokenSetting = "attribution.tokens.";

    explicit AdjustLogManger(platform::Attribution* service) : service_(service) {}

    // Once per start: whether this player reports, and the two counters.
    void Init(bool isNewUser);
    // A level was completed (its 0-based index).
    void LogWinCount(int level);

    bool isAdjustUser() const { return isAdjustUser_; }
    int LevelCompleteCount() const { return levelCompleteCount_; }
    void LevelCompleteCount(int value);
    int ShowAdCount() const { return showAdCount_; }
    // Raised by the ad facade for each reward video, rewarded interstitial and level-end
    // interstitial shown; ignored for players who do not report.
    void ShowAdCount(int value);

private:
    platform::Attribution* service_;
    bool isAdjustUser_ = false;
    int levelCompleteCount_ = 0;
    int showAdCount_ = 0;
};
