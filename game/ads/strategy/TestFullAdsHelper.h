#pragma once
// Interstitial spacing: none before level 4, and at least 30 seconds between two full-screen
// ads of one run. No player is in the pacing test, so the configuration's record changes nothing.
#include <optional>

#include "game/core/config/ConfigClass.h"

namespace quelt::strategy {

class TestFullAdsHelper {
public:
    static constexpr int kFirstLevel = 4;
    static constexpr int kMinSecondsBetween = 30;

    bool isTestUser = false;

    // Forgets the last ad's time, so the spacing counts within this run only.
    void Init(bool isNewUser, const TestFullAds* record);
    bool AllowToShowInterstitialAD(int finishLevelCount, bool ignoreLevelInterval) const;
    // A full-screen ad was shown now; the level-end one also tells how many levels were done.
    void NotifyFullAdsShow(std::optional<int> finishLevelCount = std::nullopt) const;
};

}  // namespace quelt::strategy
