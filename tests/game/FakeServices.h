/*
 * Lets tests see what the game asks of its services and decide what it is told. Calls leave a
 * count or a copy of their arguments in public fields, and queries answer from fields a test sets
 * beforehand or with fixed values. A test provides an object through GameServices, plays, and then
 * reads the fields. Nothing here resets them, so a check that spans several steps compares with an
 * earlier count.
 */
#pragma once
// Recording stand-ins for the subsystems' services. Each derives from the subsystem's Null, so
// what a test does not script stays the Null (logged and counted).
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/GameServices.h"
#include "game/ads/NullAdService.h"
#include "game/ads/NullStrategyService.h"
#include "game/analytics/NullAnalyticsService.h"
#include "game/meta/cloud/NullSaveSyncService.h"
#include "game/meta/rating/NullRatingService.h"
#include "game/meta/rewards/NullRewardService.h"
#include "game/meta/settings/NullPanelService.h"
#include "game/meta/shop/NullShopService.h"
#include "game/minigames/NullMiniGameService.h"
#include "game/promo/NullPromotionService.h"
#include "game/puzzle/dictionary/NullDictionaryService.h"
#include "game/puzzle/hints/NullGuideService.h"

namespace game_testing {

// The arguments are views that may not outlive the call, so they are copied into strings. An event
// x with parameter y and value z is stored as "x y=z". Passed and won levels share one list, which
// keeps their order relative to each other.
struct RecordingAnalytics : NullAnalyticsService {
    std::vector<std::string> events;  // "name" or "name param=value"
    std::vector<std::string> levels;  // "passed N", "win N"
    int loginDays = 0;
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        events.push_back(std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
    }
    void LogPlayerLoginDays() override { ++loginDays; }
    void LogLevelPassed(int level) override { levels.push_back("passed " + std::to_string(level)); }
    void AttributionWinCount(int level) override { levels.push_back("win " + std::to_string(level)); }
};

// By default ads exist but no banner is loaded and nothing is showing. bannerLoaded and
// bannerHeight are independent, so a test that wants a banner to take up room sets both.
struct RecordingAds : NullAdService {
    bool adExists = true;
    bool bannerLoaded = false;
    float bannerHeight = 0;
    bool loadingShow = false;
    int interstitials = 0;
    // Keeps the whole sequence, so a test can check that a pause type was set and later put back.
    std::vector<int> pauseTypes;
    bool AdExists() const override { return adExists; }
    bool IsBannerLoaded() const override { return bannerLoaded; }
    float UIBannerAdHeight() const override { return bannerHeight; }
    bool IsLoadingShow() const override { return loadingShow; }
    void RequestInterstitial() override { ++interstitials; }
    void SetPauseType(int type) override { pauseTypes.push_back(type); }
};

struct RecordingStrategies : NullStrategyService {
    bool testHintUser = false;
    int spendTime = 0;
    std::vector<int> levelsPassed;
    std::vector<std::string> skipLog;
    bool failSkipStart = false;  // the skip offer's start throws, as a broken set-up would
    bool IsTestHintUser() const override { return testHintUser; }
    void StartSkipLevel() override {
        // With the flag unset the start does nothing, so no call is recorded here.
        if (failSkipStart) throw std::runtime_error("skip offer unavailable");
    }
    void SkipLevelLog(std::string_view step) override { skipLog.emplace_back(step); }
    // The two hint prices differ, so the amount charged tells which kind of hint was paid for.
    int TestHintPrice() const override { return 77; }
    int TestLetterHintPrice() const override { return 66; }
    // Added seconds and the reported total share one field, which a test may also preset to stand
    // for time already spent.
    void AddSpendTime(int seconds) override { spendTime += seconds; }
    int SpendTime() const override { return spendTime; }
    void LevelPassed(int level) override { levelsPassed.push_back(level); }
};

// Opening the shop only raises a count and shows no popup, so whatever was on top stays there.
struct RecordingShop : NullShopService {
    int shops = 0;
    std::vector<int> lowBalances;
    void OpenShop() override { ++shops; }
    void LowBalance(int balance) override { lowBalances.push_back(balance); }
};

struct RecordingRewards : NullRewardService {
    int loginBoxChecks = 0;
    void CheckLoginBoxDue() override { ++loginBoxChecks; }
};

struct RecordingSaveSync : NullSaveSyncService {
    std::vector<std::string> syncs;
    void SynchronizeData(std::string_view type) override { syncs.emplace_back(type); }
};

// Just the latest name is kept for each panel. An empty string means that it has not been opened,
// provided callers pass a name.
struct RecordingPanels : NullPanelService {
    std::string setting, pause;
    void OpenSetting(std::string_view name) override { setting = name; }
    void OpenPause(std::string_view name) override { pause = name; }
};

struct RecordingRating : NullRatingService {
    int quits = 0, updateReminders = 0;
    void OpenQuit() override { ++quits; }
    // The comma counts the call first and then answers false, so callers go on as if there were
    // nothing to show.
    bool gxts() override { return ++updateReminders, false; }
};

struct RecordingDictionary : NullDictionaryService {
    std::vector<std::pair<std::string, std::vector<int>>> meanings;
    // The tutorial's free look-up (no list) is recorded with an empty one.
    void OpenMeaning(const std::string& word, const std::optional<std::vector<int>>& empty) override {
        // nullopt and an empty list end up the same here, so this record cannot tell a free
        // look-up from a word with all letters visible.
        meanings.emplace_back(word, empty.value_or(std::vector<int>{}));
    }
};

struct RecordingGuides : NullGuideService {
    int firstSwipeGuides = 0;
    bool hintGuideOpens = false;
    int hintGuides = 0;
    // Left empty, it means that there is no discount factor, which is different from a factor of
    // 0.
    std::optional<float> discount;
    bool offerDue = false;  // the home's hint-discount offer opens
    int discountAsks = 0;
    void FirstSwipeGuide() override { ++firstSwipeGuides; }
    // The request is counted even when the answer is false, so a test can tell a guide that was
    // refused from one that was not asked for.
    bool OpenHintGuide() override { return ++hintGuides, hintGuideOpens; }
    std::optional<float> HintDiscountFactor() const override { return discount; }
    bool OpenHintDiscount() override { return ++discountAsks, offerDue; }
};

struct RecordingMiniGames : NullMiniGameService {
    int choosers = 0;
    void OpenMiniGameSelect() override { ++choosers; }
};

}  // namespace game_testing
