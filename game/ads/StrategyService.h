#pragma once
// What the rest of the game asks of the A/B strategies: their start from the applied
// configuration, the groups a player was drawn into (hint prices, video styles, more-coins
// videos) and the skip-level offer's timing.
#include <optional>
#include <string_view>

class StrategyService {
public:
    virtual ~StrategyService() = default;

    // The six strategies, in their fixed order (full ads, hints, skip level, video style, more-x
    // videos, native ads).
    virtual void InitStrategies(bool isNewUser) = 0;
    // Their level-passed steps (video style, more-x videos, native ads, full-screen ads).
    virtual void LevelPassed(int level) = 0;

    // The hint-price test: whether the player is in a test group, and that group's prices.
    virtual bool IsTestHintUser() const = 0;
    virtual int TestHintPrice() const = 0;
    virtual int TestLetterHintPrice() const = 0;
    // The booster's price: 250, or the hint-price test group's.
    virtual int BoosterPrice() const = 0;
    // The video-style test: the style drawn (0 to 6) and whether the player takes part; the
    // more-coins test group (2 halves the chapter box and triples its video).
    virtual int VideoStyleUserType() const = 0;
    virtual bool InVideoStyleTest() const = 0;
    virtual int MoreXUserType() const = 0;
    virtual int NativeAdUserType() const = 0;
    // The test console's group codes (video style 1xx, more-x 2xx, native ads 3xx).
    virtual void SetTestUserType(int code) = 0;

    // Interstitial spacing: level 4 on, 30 seconds apart within a run.
    virtual bool AllowToShowInterstitialAD(int finishLevelCount) const = 0;
    // A full-screen ad was shown (the level-end one with the levels completed).
    virtual void NotifyFullAdsShow(std::optional<int> finishLevelCount) = 0;
    // The test groups' reports of a video and of an interstitial shown.
    virtual void LogVideoAds() = 0;
    virtual void LogFullAds() = 0;

    // Seconds spent on the current level, for the skip-level offer.
    virtual void AddSpendTime(int seconds) = 0;
    virtual int SpendTime() const = 0;
    // A theme level starts: the offer's level, price and time spent are set.
    virtual void StartSkipLevel() = 0;
    // The coins skipping the current level costs; forgotten when the level is solved.
    virtual int SkipLevelCoin() const = 0;
    virtual void ClearSkipLevel() = 0;
    // "show", "tap" and "buy" of the skip button.
    virtual void SkipLevelLog(std::string_view step) = 0;
};
