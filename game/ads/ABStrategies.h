/*
 * Answers the game's strategy questions by passing them to the helper that holds the state, so the
 * class has no data besides its six helpers. InitStrategies comes first; until then the getters
 * return whatever the helpers were constructed with.
 */
#pragma once
// The six A/B strategies as the game asks them: started from the applied configuration's records
// and the player's stored groups, then read by the boards, the finish panels and the ad facade.
#include "game/ads/StrategyService.h"
#include "game/ads/strategy/GroupTest.h"
#include "game/ads/strategy/TestFullAdsHelper.h"
#include "game/ads/strategy/TestHintStrategy.h"
#include "game/ads/strategy/TestSkipLevelStrategy.h"

// The getters read the helpers' fields at the moment of the call, so a group changed through
// SetTestUserType shows in the next answer.
class ABStrategies : public StrategyService {
public:
    // The price for players outside the hint test; the hint helper has its own for those in it.
    static constexpr int kBoosterPrice = 250;

    void InitStrategies(bool isNewUser) override;
    void LevelPassed(int level) override;

    bool IsTestHintUser() const override { return hint.GetIsTestHintUser(); }
    int TestHintPrice() const override { return hint.hintToolPrice; }
    int TestLetterHintPrice() const override { return hint.multihintToolPrice; }
    int BoosterPrice() const override { return IsTestHintUser() ? hint.frequencyToolPrice : kBoosterPrice; }
    int VideoStyleUserType() const override { return videoStyle.userType; }
    // Players with a fixed style count as well, even when they are not test users.
    bool InVideoStyleTest() const override { return videoStyle.isTestUser || videoStyle.isFixedStyleUser; }
    int MoreXUserType() const override { return moreX.userType; }
    int NativeAdUserType() const override { return nativeAd.userType; }
    void SetTestUserType(int code) override;

    bool AllowToShowInterstitialAD(int finishLevelCount) const override {
        return fullAds.AllowToShowInterstitialAD(finishLevelCount, false);
    }
    void NotifyFullAdsShow(std::optional<int> finishLevelCount) override {
        fullAds.NotifyFullAdsShow(finishLevelCount);
    }
    void LogVideoAds() override;
    void LogFullAds() override;

    // Adds to a running total: 30 and then 45 seconds raise it by 75. SpendTime reads the same
    // field.
    void AddSpendTime(int seconds) override { skipLevel.spendTime += seconds; }
    int SpendTime() const override { return skipLevel.spendTime; }
    void StartSkipLevel() override { skipLevel.SetLevelTimeAndCoin(); }
    int SkipLevelCoin() const override { return skipLevel.needCoin; }
    void ClearSkipLevel() override { skipLevel.Clear(); }
    void SkipLevelLog(std::string_view step) override { skipLevel.Log(step); }

    // Public, so code that holds the concrete class can reach a helper directly.
    quelt::strategy::TestFullAdsHelper fullAds;
    quelt::strategy::TestHintStrategy hint;
    quelt::strategy::TestSkipLevelStrategy skipLevel;
    quelt::strategy::TestVideoStyleStrategy videoStyle;
    quelt::strategy::TestVideoMoreXStrategy moreX;
    quelt::strategy::TestNativeAdStrategy nativeAd;
};
