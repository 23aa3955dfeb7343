#pragma once
// What the rest of the game asks of the A/B strategies: their start from the applied
// configuration, the groups a player was drawn into (hint prices, video styles, more-coins
// videos) and the skip-level offer's timing.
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

    // Seconds spent on the current level, for the skip-level offer.
    virtual void AddSpendTime(int seconds) = 0;
    virtual int SpendTime() const = 0;
    // A theme level starts: the offer's level, price and time spent are set.
    virtual void StartSkipLevel() = 0;
    // "show", "tap" and "buy" of the skip button.
    virtual void SkipLevelLog(std::string_view step) = 0;
};
