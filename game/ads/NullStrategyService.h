/*
 * Answers the strategy interface with constants: methods pass their name to Called, and queries
 * return false or 0, except the booster price. No state is kept, so calls such as AddSpendTime or
 * SetTestUserType leave later answers as they were.
 */
#pragma once
// The A/B strategies until they are built: every player is outside every test group.
#include "game/ads/StrategyService.h"
#include "game/core/util/NullService.h"

class NullStrategyService : public StrategyService, public NullService {
public:
    // The interface's price for players outside the hint-price test; a 0 here would tell callers
    // the booster costs nothing.
    static constexpr int kBoosterPrice = 250;

    NullStrategyService() : NullService("Strategies") {}
    void InitStrategies(bool) override { Called("InitStrategies"); }
    void LevelPassed(int) override { Called("LevelPassed"); }
    bool IsTestHintUser() const override { return Called("IsTestHintUser"), false; }
    // The two hint prices matter only for a player in the test group, and IsTestHintUser answers
    // that nobody is.
    int TestHintPrice() const override { return Called("TestHintPrice"), 0; }
    int TestLetterHintPrice() const override { return Called("TestLetterHintPrice"), 0; }
    int BoosterPrice() const override { return Called("BoosterPrice"), kBoosterPrice; }
    int VideoStyleUserType() const override { return Called("VideoStyleUserType"), 0; }
    bool InVideoStyleTest() const override { return Called("InVideoStyleTest"), false; }
    int MoreXUserType() const override { return Called("MoreXUserType"), 0; }
    int NativeAdUserType() const override { return Called("NativeAdUserType"), 0; }
    void SetTestUserType(int) override { Called("SetTestUserType"); }
    // Refuses at every level, so a caller that asks first shows no interstitial.
    bool AllowToShowInterstitialAD(int) const override { return Called("AllowToShowInterstitialAD"), false; }
    void NotifyFullAdsShow(std::optional<int>) override { Called("NotifyFullAdsShow"); }
    void LogVideoAds() override { Called("LogVideoAds"); }
    void LogFullAds() override { Called("LogFullAds"); }
    void AddSpendTime(int) override { Called("AddSpendTime"); }
    int SpendTime() const override { return Called("SpendTime"), 0; }
    void StartSkipLevel() override { Called("StartSkipLevel"); }
    int SkipLevelCoin() const override { return Called("SkipLevelCoin"), 0; }
    void ClearSkipLevel() override { Called("ClearSkipLevel"); }
    void SkipLevelLog(std::string_view) override { Called("SkipLevelLog"); }
};
