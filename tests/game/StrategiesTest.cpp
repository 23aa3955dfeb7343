// The A/B strategies: who lands in which group at start-up, the test console's codes, the test
// players' reports, the interstitial spacing and the skip-level price.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ads/ABStrategies.h"
#include "tests/game/ConfigFixture.h"

namespace {

using game_testing::ConfigFixture;

class StrategiesTest : public ConfigFixture {
protected:
    // A reference to the object the services own, so the facade and the tests work on the same
    // instance. Assigning a new ABStrategies to it replaces the contents in place and keeps both
    // sides connected.
    ABStrategies& ab = gameServices.strategies.provide(std::make_unique<ABStrategies>());

    // Both video experiments have their own country setting; the tests change them together.
    void setVideoCountry(const std::string& country) {
        strategies().TestVideoStyle->country = country;
        strategies().TestVideoMoreX->country = country;
    }
    // A returning player's stored groups; absent where nullopt.
    static void store(const PrefKey& key, std::optional<int> value) {
        if (value) key.SetInt(*value);
    }
};

TEST_F(StrategiesTest, StartUpKeepsStoredGroupsAndDrawsNone) {
    struct Case {
        const char* name;
        bool isNewUser;
        std::optional<int> hint, style, moreX, fixed;
        // Expected.
        int hintGroup, styleGroup;
        // Opposites in every row: a player either keeps a stored style as a test user or has the
        // fixed style.
        bool styleTest, styleFixed;
        int moreXGroup;
        bool moreXTest;
    };
    // A stored style 3 is kept, while a stored 0 or no style gives the fixed style 4. The fixed
    // key outranks a stored style: style 3 and more-x 2 with that key become 4 and 0. A more-x
    // group counts only beside a kept style. Hint group 3 falls back to 0 because the
    // configuration has prices for two groups. For a new player, stored groups are ignored.
    const Case cases[] = {
        {"new player", true, {}, {}, {}, {}, 0, 4, false, true, 0, false},
        {"new player with groups left by an earlier install", true, 2, 3, 2, {}, 0, 4, false, true, 0, false},
        {"old player without keys", false, {}, {}, {}, {}, 0, 4, false, true, 0, false},
        {"old player with style 3", false, {}, 3, {}, {}, 0, 3, true, false, 0, false},
        {"old player with style 3 and more-x 2", false, {}, 3, 2, {}, 0, 3, true, false, 2, true},
        {"old player with a stored style 0", false, {}, 0, {}, {}, 0, 4, false, true, 0, false},
        {"old player with the fixed key and more-x 2", false, {}, 3, 2, 1, 0, 4, false, true, 0, false},
        {"old player in hint group 2", false, 2, {}, {}, {}, 2, 4, false, true, 0, false},
        {"old player in a hint group without prices", false, 3, {}, {}, {}, 0, 4, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences outlive the strategies object, so keys from the previous row must be removed
        // first.
        prefs->DeleteAll();
        store(PrefKeys::TestHintUserType_Orvanta2, c.hint);
        store(PrefKeys::TestVideoStyleUserType_Orvanta2, c.style);
        store(PrefKeys::TestVideoMoreXUserType_Orvanta2, c.moreX);
        store(PrefKeys::FixedVideoType_Orvanta2, c.fixed);
        // Each start gives the same answer: nothing is left to chance.
        for (int run = 0; run < 3; ++run) {
            // A fresh object over the same preferences stands for a restart: the second and third
            // rounds also read what the first one wrote.
            ab = ABStrategies();
            ab.InitStrategies(c.isNewUser);
            EXPECT_EQ(ab.hint.userType, c.hintGroup);
            EXPECT_EQ(ab.IsTestHintUser(), c.hintGroup > 0);
            EXPECT_EQ(ab.VideoStyleUserType(), c.styleGroup);
            EXPECT_EQ(ab.videoStyle.isTestUser, c.styleTest);
            EXPECT_EQ(ab.videoStyle.isFixedStyleUser, c.styleFixed);
            // True for fixed-style players too, unlike isTestUser, which is true only for those
            // who kept a stored style.
            EXPECT_TRUE(ab.InVideoStyleTest());
            EXPECT_EQ(ab.MoreXUserType(), c.moreXGroup);
            EXPECT_EQ(ab.moreX.isTestUser, c.moreXTest);
            EXPECT_EQ(ab.NativeAdUserType(), 0);
        }
        EXPECT_TRUE(PrefKeys::TestHintUserType_Orvanta2.Exists());
        if (c.isNewUser) {
            // A group left by an earlier install is overwritten, not just ignored: the stored 2 in
            // the second row becomes 0.
            EXPECT_EQ(PrefKeys::TestHintUserType_Orvanta2.GetInt(), 0);
        }
        // Everyone but a player who keeps a stored style ends with the fixed-type key, so the
        // kept style survives the next start (the loop above) with or without a 'more x' group.
        EXPECT_EQ(PrefKeys::FixedVideoType_Orvanta2.Exists(), !c.styleTest);
    }
}

TEST_F(StrategiesTest, HintGroupPricesComeFromTheConfiguration) {
    // The built-in groups: "80-200-120-100" and "120-300-180-150".
    PrefKeys::TestHintUserType_Orvanta2.SetInt(2);
    // Group numbers start at 1, so group 2 takes the second entry. Its numbers are, in order, the
    // hint, booster, letter-hint and skip-level prices: 120, 300, 180 and 150.
    ab.InitStrategies(false);
    EXPECT_TRUE(ab.IsTestHintUser());
    EXPECT_EQ(ab.TestHintPrice(), 120);
    EXPECT_EQ(ab.BoosterPrice(), 300);
    EXPECT_EQ(ab.TestLetterHintPrice(), 180);
    EXPECT_EQ(ab.hint.skipLevelPrice, 150);
    // The facade must answer with the group's prices too, not just the strategies object.
    EXPECT_EQ(facade->GethintPrice(), 120);
    EXPECT_EQ(facade->GetLetterHintsCoins(5), 180);

    struct Case {
        const char* entry;
        bool valid;
    };
    // An entry needs exactly four numbers. "1--3-4" also splits into four parts, but its second
    // one is empty, so the whole entry is rejected instead of being read with a gap.
    const Case entries[] = {{"1-2-3-4", true},  {"1-2-3", false},  {"1-2-3-4-5", false},
                            {"1-2-x-4", false}, {"1--3-4", false}, {"", false}};
    for (const Case& c : entries) {
        SCOPED_TRACE(c.entry);
        // The list is cut down to this one entry, which makes it group 1.
        strategies().TestHint->group = std::vector<std::string>{c.entry};
        PrefKeys::TestHintUserType_Orvanta2.SetInt(1);
        // Runs again on the same object, so the prices of the valid first entry must not survive
        // into the invalid ones that follow.
        ab.InitStrategies(false);
        EXPECT_EQ(ab.IsTestHintUser(), c.valid);
        EXPECT_EQ(ab.BoosterPrice(), c.valid ? 2 : ABStrategies::kBoosterPrice);
        // A group without its prices keeps the control prices of the configuration.
        EXPECT_EQ(facade->GethintPrice(), c.valid ? 1 : facade->Usertype.Hint_Price.value_or(0));
        EXPECT_EQ(PrefKeys::TestHintUserType_Orvanta2.GetInt(), 1);  // the stored group stays
    }
}

TEST_F(StrategiesTest, TestConsoleCodes) {
    ab.InitStrategies(true);
    struct Case {
        int code;
        int style, moreX, native;
        bool preload;
    };
    // The rows build on each other, so their order matters. The hundreds choose the setting (1
    // style, 2 more-x, 3 native ad), the rest is the group, and the sign makes no difference. 107,
    // 1300 and 203 leave the values as they were. A preload comes when the native group changes to
    // 2: on -302, not on the 302 right after it, and again on 302 once 301 has moved the group
    // away.
    const Case cases[] = {
        {-105, 5, 0, 0, false}, {107, 5, 0, 0, false}, {1300, 5, 0, 0, false}, {100, 0, 0, 0, false},
        {202, 0, 2, 0, false},  {203, 0, 2, 0, false}, {-302, 0, 2, 2, true},  {302, 0, 2, 2, false},
        {301, 0, 2, 1, false},  {302, 0, 2, 2, true},
    };
    // The null service counts calls over the whole test, so the loop compares the count before and
    // after a code.
    const auto preloads = [&] { return gameServices.NullCalls()["Ads.IsLoadNativeAd"]; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int before = preloads();
        ab.SetTestUserType(c.code);
        EXPECT_EQ(ab.VideoStyleUserType(), c.style);
        EXPECT_EQ(ab.MoreXUserType(), c.moreX);
        EXPECT_EQ(ab.NativeAdUserType(), c.native);
        EXPECT_EQ(preloads() - before, c.preload ? 1 : 0);
    }
    // The last accepted code of each kind, here 100, 202 and 302, is what remains stored for the
    // next start.
    EXPECT_EQ(PrefKeys::TestVideoStyleUserType_Orvanta2.GetInt(), 0);
    EXPECT_EQ(PrefKeys::TestVideoMoreXUserType_Orvanta2.GetInt(), 2);
    EXPECT_EQ(PrefKeys::TestNativeAdUserType_Orvanta2.GetInt(), 2);
    // The codes leave the fixed flag as the start-up set it.
    EXPECT_TRUE(ab.videoStyle.isFixedStyleUser);
}

TEST_F(StrategiesTest, OnlyTestPlayersOfNamedCountriesReport) {
    struct Case {
        const char* name;
        bool isNewUser;
        std::optional<int> style;
        std::string country;
        std::vector<std::string> events;
    };
    // Of these rows, only the one with a kept style 3 and a named country reports, with one event
    // per call below and in the same order. A new player is on the fixed style, and a stored 0
    // does not make a test player.
    const Case cases[] = {
        {"new player", true, {}, "x", {}},
        {"style 3, countries named",
         false,
         3,
         "x",
         {"TestVideoStyleLevelPassed_us type=changeposition", "TestVideoStyleVideoAds_us type=changeposition",
          "TestVideoStyleFullAds_us type=changeposition"}},
        {"style 3, every country", false, 3, "", {}},
        {"style 0 kept from a console code", false, 0, "x", {}},
    };
    // The source of the _us ending in the expected event names.
    fakeDevice().info.networkCountry = "us";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        analytics.events.clear();
        store(PrefKeys::TestVideoStyleUserType_Orvanta2, c.style);
        // Set before InitStrategies(), so start-up already sees the row's country.
        setVideoCountry(c.country);
        ab = ABStrategies();
        ab.InitStrategies(c.isNewUser);
        ab.LevelPassed(3);
        ab.LogVideoAds();
        ab.LogFullAds();
        EXPECT_EQ(analytics.events, c.events);
    }
}

TEST_F(StrategiesTest, InterstitialsFromLevelFourAndThirtySecondsApart) {
    PrefKeys::TestFullAdsHelper_last_ads_show_time.SetString("2026-12-27 10:00:00");
    // Five seconds after the stored ad. If that ad still counted, the check for level 4 below
    // would be refused for coming too soon.
    setNow({2026, 12, 27, 10, 0, 5});
    ab.InitStrategies(false);  // the last run's ad does not count
    EXPECT_FALSE(PrefKeys::TestFullAdsHelper_last_ads_show_time.Exists());
    EXPECT_FALSE(ab.AllowToShowInterstitialAD(3));
    EXPECT_TRUE(ab.AllowToShowInterstitialAD(4));
    // Stores the current time, 10:00:05, as the last ad, together with the level count of 7.
    ab.NotifyFullAdsShow(7);
    EXPECT_EQ(PrefKeys::TestFullAdsHelper_finish_level_count_when_last_ads_show.GetInt(), 7);
    // 29 s after the ad is still too soon; 30 s, checked next, is enough, so the limit itself is
    // allowed.
    setNow({2026, 12, 27, 10, 0, 34});
    EXPECT_FALSE(ab.AllowToShowInterstitialAD(10));
    setNow({2026, 12, 27, 10, 0, 35});
    EXPECT_TRUE(ab.AllowToShowInterstitialAD(10));
    // A stored time that is no date counts as no earlier ad.
    PrefKeys::TestFullAdsHelper_last_ads_show_time.SetString("not a time");
    EXPECT_TRUE(ab.AllowToShowInterstitialAD(4));
}

TEST_F(StrategiesTest, SkipPriceIsKeptForTheLevelAndClearedWhenSolved) {
    ab.InitStrategies(true);
    facade->Usertype.Hint_Price = 100;
    const int hint = facade->GethintPrice();
    // Makes sure that no test group replaces the configured price; the doubled amounts below rest
    // on it.
    ASSERT_EQ(hint, 100);
    ab.StartSkipLevel();
    // Skipping costs twice the hint price: 200 for a hint at 100.
    EXPECT_EQ(ab.SkipLevelCoin(), 2 * hint);
    EXPECT_EQ(ab.SpendTime(), 0);
    ab.AddSpendTime(42);
    // The test stores the time itself, under the key for language 0, so that the next run has
    // something to read back.
    prefs->SetInt(PrefKeys::LanguageSuffixed(PrefKeys::SpendTimeOnLevelPrefix, 0), ab.SpendTime());

    // The next run on the same level: its price and time survive a price change.
    facade->Usertype.Hint_Price = hint + 50;
    // A new object has no price or time in memory, so what it reports below must come from the
    // preferences.
    ab = ABStrategies();
    ab.InitStrategies(false);
    ab.StartSkipLevel();
    // Still 200, although the hint now costs 150: the price was fixed when the level was first
    // started.
    EXPECT_EQ(ab.SkipLevelCoin(), 2 * hint);
    EXPECT_EQ(ab.SpendTime(), 42);

    ab.ClearSkipLevel();
    EXPECT_EQ(ab.SpendTime(), 0);
    ab.StartSkipLevel();  // the next level
    // With the kept price cleared, the current one applies: 2 * 150 = 300.
    EXPECT_EQ(ab.SkipLevelCoin(), 2 * (hint + 50));
    EXPECT_EQ(ab.SpendTime(), 0);
}

}  // namespace
