/*
 * Checks the facade that turns stored preferences, device data and configuration tables into
 * offers, prices, rewards and reminders. A test writes preferences and static level state, edits
 * the tables behind strategies() or facade->config where it needs other rows, then calls the
 * facade and reads the result, its public members and the keys it wrote. Preferences, tables and
 * facade are shared by the cases inside one test, so the loops delete or overwrite what an earlier
 * case left. Calls such as init, initUsertype and isContryA load state that later getters depend
 * on, so they come first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/config/NewCelue.h"
#include "game/core/state/GameContext.h"
#include "game/core/util/CultureInfo.h"
#include "tests/game/ConfigFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game_testing::ConfigFixture;

// country() writes the stored code directly. A stored code that is not empty is kept by isContryA,
// so a test using this helper gets its country whatever network the fake device reports.
class NewCelueTest : public ConfigFixture {
protected:
    // Video.PayCountry of the built-in copy holds "de"; Review row 0 holds "us".
    void country(const std::string& code) { PrefKeys::Contry.SetString(code); }
};

// A purchase decides alone, even at level 400 in an unlisted country. Without one, a pay country
// counts only while the player is early: 7 x 14 = 98 stays under 100, while 7 x 20 = 140 does not.
// Opening the shop often is a separate way in, needing both a count of 3 and install day 5, so
// each of those limits has a case just below it.
TEST_F(NewCelueTest, ProfileFollowsPurchasesLevelInstallDaysAndCountry) {
    struct Case {
        const char* name;
        int hsales, latest, installDays, tosc;
        std::string country;
        bool paying;
    };
    const Case cases[] = {
        {"bought something", 5, 400, 30, 0, "zz", true},
        {"far on (7 x 20 > 100) even in a pay country", 0, 20, 1, 0, "de", false},
        {"early in a pay country", 0, 14, 3, 0, "de", true},
        {"after 15 install days", 0, 1, 16, 0, "de", false},
        {"opened the shop often, day 5", 0, 1, 5, 3, "zz", true},
        {"opened the shop often, day 4", 0, 1, 4, 3, "zz", false},
        {"opened the shop twice, day 5", 0, 1, 5, 2, "zz", false},
    };
    const auto& types = *strategies().User_type;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefKeys::hsales.SetInt(c.hsales);
        latest(c.latest);
        installedDaysAgo(c.installDays);
        PrefKeys::Tosc.SetInt(c.tosc);
        country(c.country);
        // init derives the profile from the preferences, so it has to run after all of them are
        // written for this case.
        facade->init();
        EXPECT_EQ(chelue::usertype, c.paying);
        // The flag and the profile are checked separately: usertype may be right while the rewards
        // come from the other row.
        EXPECT_EQ(facade->Usertype.Package_reward,
                  (c.paying ? types.Pay_User : types.NoPay_User)->Package_reward);
    }
}

// Each switch is read through a getter that runs after its setup, because both are lambdas stored
// in the table and nothing is evaluated while the table is built.
TEST_F(NewCelueTest, SwitchesCompareWithTheUserTypeLevel) {
    addEmptyScene("Game2");
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::function<bool()> getter;
        bool expected;
    };
    const Case cases[] = {
        {"social login on", [] {}, [&] { return facade->fbactive(); }, true},
        {"social login off for user type 1", [] { PrefKeys::usertype4_0.SetInt(1); },
         [&] { return facade->fbactive(); }, false},
        {"letter hint below level 30", [] { ShareClass::guan = 29; }, [&] { return facade->MulActive(); },
         false},
        {"letter hint from level 30", [] { ShareClass::guan = 30; }, [&] { return facade->MulActive(); },
         true},
        {"letter hint switched off",
         [] {
             ShareClass::guan = 30;
             PrefKeys::usertype4_0.SetInt(2);
         },
         [&] { return facade->MulActive(); }, false},
        {"letter hint used on this theme-board level",
         [&] {
             ShareClass::guan = 40;
             PrefKeys::mulhintLV.SetInt(40);
             // The used-hint rule needs the theme board as the active scene as well as a stored
             // level equal to guan. No later case loads another scene, so the skip cases below run
             // with Game2 still active.
             eng->scenes().LoadScene("Game2");
             frame();
         },
         [&] { return facade->MulActive(); }, false},
        {"skip offer after 5 wrong words", [] { ShareClass::guan = 10; },
         [&] { return facade->SkipLevelActive(5); }, true},
        {"no skip offer for 4", [] { ShareClass::guan = 10; }, [&] { return facade->SkipLevelActive(4); },
         false},
        {"no skip offer on the last level", [] { ShareClass::guan = NewCelue::LevelCount() - 1; },
         [&] { return facade->SkipLevelActive(9); }, false},
        {"no skip offer for user type 1",
         [] {
             ShareClass::guan = 10;
             PrefKeys::usertype4_0.SetInt(1);
         },
         [&] { return facade->SkipLevelActive(9); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // User type and hint level are cleared before the setup, or the 1 or 2 stored by one case
        // would switch features off in the next. guan is not cleared, so a case that depends on
        // the level sets it itself.
        PrefKeys::usertype4_0.Delete();
        PrefKeys::mulhintLV.Delete();
        c.setup();
        EXPECT_EQ(c.getter(), c.expected);
    }
    EXPECT_EQ(facade->skipCoin(), 150);
    EXPECT_EQ(facade->skipnum(4, 5), (std::vector<int>{40, 60}));
}

TEST_F(NewCelueTest, CountryIsDetectedOnceAndDrawsTheTestGroups) {
    // Off the phone platform the country is "in" and no group is drawn.
    fakeDevice().info.phonePlatform = false;
    // The country "in" found here is a default, not a detected one. The first case below gets the
    // same code from the network and does draw two groups, so the platform makes the difference,
    // not the code.
    facade->isContryA();
    EXPECT_EQ(facade->contry, "in");
    EXPECT_FALSE(PrefKeys::indiatest4_7.Exists() || PrefKeys::discounttype4_6.Exists());

    struct Case {
        std::string network;
        const char* wordTestList;
        std::vector<const PrefKey*> drawn;
    };
    const Case cases[] = {
        {"in", "", {&PrefKeys::discounttype4_6, &PrefKeys::indiatest4_7}},
        {"gb", "", {&PrefKeys::testluckwheel4_7}},
        {"fr", "us, FR", {&PrefKeys::wordtest4_8}},
        {"us", "", {}},
    };
    // All four group keys are checked in each case, so a group drawn for the wrong country fails
    // just as a missing one does.
    const std::vector<const PrefKey*> groups{&PrefKeys::discounttype4_6, &PrefKeys::indiatest4_7,
                                             &PrefKeys::testluckwheel4_7, &PrefKeys::wordtest4_8};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        for (auto* key : groups) key->Delete();
        // With a stored country the detection would be skipped and the case would test the
        // previous network's code.
        PrefKeys::Contry.Delete();
        fakeDevice().info.phonePlatform = true;
        fakeDevice().info.networkCountry = c.network;
        // The list is matched without regard to case or to the space after the comma: "us, FR"
        // takes in the network code "fr".
        strategies().Test_Level_TestCountry_V4_8 = c.wordTestList;
        facade->isContryA();
        EXPECT_EQ(facade->contry, c.network);
        for (auto* key : groups) {
            bool expected = std::find(c.drawn.begin(), c.drawn.end(), key) != c.drawn.end();
            EXPECT_EQ(key->Exists(), expected) << key->name;
        }
    }
    // Stored for good: a new network does not change it.
    fakeDevice().info.networkCountry = "jp";
    // The last case stored "us", and this call has to return it although the device now reports
    // another country.
    facade->isContryA();
    EXPECT_EQ(facade->contry, "us");
}

// An empty answer is stored too, so the existence of the key can't mean that the country is known.
// Only a stored code with content ends the detection, which is why "in" replaces the empty one and
// "gb" then no longer replaces "in".
TEST_F(NewCelueTest, AnUnknownCountryIsAskedForAgainUntilItIsKnown) {
    fakeDevice().info.phonePlatform = true;
    PrefKeys::Contry.Delete();
    fakeDevice().info.networkCountry = "";  // no network yet
    facade->isContryA();
    EXPECT_EQ(facade->contry, "");
    EXPECT_TRUE(PrefKeys::Contry.Exists());
    fakeDevice().info.networkCountry = "in";
    facade->isContryA();
    EXPECT_EQ(facade->contry, "in");
    EXPECT_TRUE(PrefKeys::indiatest4_7.Exists());  // the country's test groups are drawn once it is known
    fakeDevice().info.networkCountry = "gb";
    facade->isContryA();
    EXPECT_EQ(facade->contry, "in");
}

TEST_F(NewCelueTest, TestGroupDrawsFollowTheFacadesSeed) {
    // Draws both groups of the country "in" from a given seed. Deleting the stored country makes
    // isContryA detect it anew, and seeding comes directly before that call so that no other draw
    // shifts the sequence.
    auto drawFor = [&](unsigned seed) {
        PrefKeys::Contry.Delete();
        fakeDevice().info.networkCountry = "in";
        facade->random.seed(seed);
        facade->isContryA();
        return std::pair{PrefKeys::discounttype4_6.GetInt(), PrefKeys::indiatest4_7.GetInt()};
    };
    auto first = drawFor(42);
    EXPECT_EQ(drawFor(42), first);
    // The upper bounds are exclusive: the discount group is 0 or 1 and the other group is 0 to 3.
    EXPECT_TRUE(first.first >= 0 && first.first < 2 && first.second >= 0 && first.second < 4);
}

TEST_F(NewCelueTest, RatingRowByCountry) {
    for (auto [code, row] : {std::pair{"us", 0}, std::pair{"de", 1}, std::pair{"zz", 2}}) {
        country(code);
        // country() changes just the preference; isContryA brings the code into the facade before
        // initReviewType picks the row. "zz" belongs to no listed country and ends in row 2.
        facade->isContryA();
        facade->initReviewType();
        EXPECT_EQ(facade->Rtype, row) << code;
    }
}

// The same call is made twice with a different country list. While "fr" is listed the group and
// its progress must survive; once the list is empty, the group, the finished words and the latest
// bonus words all have to go.
TEST_F(NewCelueTest, CleaningTheWordTestForgetsItsProgress) {
    country("fr");
    strategies().Test_Level_TestCountry_V4_8 = "fr";
    PrefKeys::wordtest4_8.SetInt(2);
    GameContext::prefs().SetString("FinishWord", "progress");
    auto bonus = quelt::model::LevelManager::GetBonusWordProvider();
    bonus->AddBonusWord("ETA");
    facade->CleanTestContry();
    EXPECT_TRUE(PrefKeys::wordtest4_8.Exists());  // still in the test
    strategies().Test_Level_TestCountry_V4_8 = "";
    facade->CleanTestContry();
    EXPECT_FALSE(PrefKeys::wordtest4_8.Exists());
    EXPECT_FALSE(GameContext::prefs().HasKey("FinishWord"));
    EXPECT_TRUE(bonus->ReadLatestBonusWordsFound().empty());
    // An empty list is not enough: the stored key itself must be gone, so that nothing of the test
    // remains in the preferences.
    EXPECT_FALSE(GameContext::prefs().HasKey(bonus->GetLatestBonusKey()));
}

// Letter hints rise by 50 per letter from 150 at 3 letters to 350 at 7 and stay there, so 9
// letters cost the same as 7. Definition prices are held at both ends too: -1 is charged like 0,
// and 12 like 7.
TEST_F(NewCelueTest, PricesOfTheProfile) {
    facade->initUsertype();  // non-paying profile of the built-in copy
    const std::vector<std::pair<int, int>> letterHint{{3, 150}, {4, 200}, {5, 250},
                                                      {6, 300}, {7, 350}, {9, 350}};
    for (auto [n, price] : letterHint) EXPECT_EQ(facade->GetLetterHintsCoins(n), price) << n;
    const std::vector<std::pair<int, int>> definition{{0, 50}, {3, 60}, {7, 150}, {12, 150}, {-1, 50}};
    for (auto [length, price] : definition) EXPECT_EQ(facade->GetDefinition(length), price) << length;
    EXPECT_EQ(facade->GethintPrice(), 100);
    EXPECT_EQ(facade->GetInitCoins(), 200);
    guides.discount = 0.75f;
    EXPECT_EQ(facade->GethintPrice(), 75);
    // The hint test replaces the base price of 100 by 77. The 0.75 discount set above stays on for
    // this check and the letter hint after it.
    tests.testHintUser = true;
    EXPECT_EQ(facade->GethintPrice(), 57);  // 77 x 0.75, cut to an int
    EXPECT_EQ(facade->GetLetterHintsCoins(3), 66);

    PrefKeys::hsales.SetInt(0);
    EXPECT_EQ(facade->ToSpecialCoin(), 200);
    // ToSpecialCoin also sets specialTime, so the time is read after the call. Three purchases
    // raise the coins from 200 to 500 and shorten the time from 1500 to 1200.
    EXPECT_EQ(facade->specialTime, 1500);
    PrefKeys::hsales.SetInt(3);
    EXPECT_EQ(facade->ToSpecialCoin(), 500);
    EXPECT_EQ(facade->specialTime, 1200);
}

// Ranges are half open, so the minimum may be drawn and the maximum may not: 25 to 36 yields 25 up
// to 35. The fixed seed gives the same draws in each run. Packs 0 and 10 share a range, while 11
// and 100001 have their own.
TEST_F(NewCelueTest, RewardsAreDrawnFromTheConfiguredRanges) {
    facade->initUsertype();
    facade->random.seed(3);
    for (auto [pack, min, max] : {std::tuple{0, 25, 36}, std::tuple{10, 25, 36}, std::tuple{11, 30, 41},
                                  std::tuple{100001, 90, 100}}) {
        ShareClass::Pack = pack;
        for (int i = 0; i < 50; ++i) {
            int coins = facade->GetPackageReward();
            EXPECT_TRUE(coins >= min && coins < max) << pack << ": " << coins;
        }
    }
    for (int i = 0; i < 100; ++i) {
        int coins = facade->getSpinCoin();
        EXPECT_TRUE(coins >= 40 && coins < 200) << coins;
    }
    // Without a configured spin range the facade falls back to 90 up to 119. That lies inside the
    // configured 40 up to 199, so the narrower check is what shows the fallback.
    facade->Usertype.Spin_Reward.reset();
    int fallback = facade->getSpinCoin();
    EXPECT_TRUE(fallback >= 90 && fallback < 120);
}

// The number is read as year, month and day, and the discount lasts to the final second of that
// day. Both 0 and 20241345, whose month would be 13, give the fixed fallback day instead of an
// error. The German culture is set first so that a parse depending on the current culture would
// show up here.
TEST_F(NewCelueTest, DiscountEndIsReadInTheInvariantCulture) {
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("de-DE"));
    testing_support::LogCapture log;
    for (auto [configured, expected] : {std::pair{20240315, DateTime{2024, 3, 15, 23, 59, 59}},
                                        std::pair{0, DateTime{2010, 9, 1, 23, 59, 59}},
                                        std::pair{20241345, DateTime{2010, 9, 1, 23, 59, 59}}}) {
        strategies().Test_India_HintDiscount_V4_6 = configured;
        EXPECT_TRUE(facade->DiscountStoptime() == expected) << configured;
    }
}

TEST_F(NewCelueTest, UpdateReminderMatchesRoundedVersions) {
    // Each row pairs a reminder count with a comma-separated list of versions written as tenths,
    // so "48,49" covers 4.8 and 4.9.
    facade->config->Update->Type = {{5, "48,49"}, {9, "50"}};
    for (auto [version, times] :
         {std::pair{4.8f, 5}, std::pair{4.9f, 5}, std::pair{5.0f, 9}, std::pair{4.7f, 0}}) {
        // Versions are stored as floats and 4.8f is slightly more than 4.8, so ten times the value
        // must be rounded before it is compared with "48".
        PrefKeys::Version_Orvanta2.SetFloat(version);
        PrefKeys::remindCountVersion3_0.SetInt(3);
        EXPECT_EQ(facade->getRemindTimes(), times) << version;
        // A version without a row gives 0 and also clears the running count, which is set back to
        // 3 before each case to make that visible.
        EXPECT_EQ(PrefKeys::remindCountVersion3_0.GetInt(), times == 0 ? 0 : 3) << version;
    }
    ShareClass::languenow = 1;
    auto content = facade->getUpdateContent();
    EXPECT_EQ(content[0], "NEUE VERSION");
    EXPECT_EQ(content[2], "Aktualisieren");
}

TEST_F(NewCelueTest, OnlyThisAppsOwnStorePageIsUsed) {
    testing_support::LogCapture log;
    EXPECT_EQ(facade->GetAppid(), "com.orvanta.legacy");
    // A configured id that differs from the app's own is not returned. It is written to the log
    // instead, so a wrong configuration can be noticed.
    facade->config->Update->NewAppID = "com.other.vendor";
    EXPECT_EQ(facade->GetAppid(), "com.orvanta.legacy");
    EXPECT_TRUE(log.contains("com.other.vendor"));
}

TEST_F(NewCelueTest, RatingRequestsByLevel) {
    // Row 0 of the built-in copy: levels 10, 30, 80, 150 with types 0, 1, 2, 1.
    facade->Rtype = 0;
    struct Case {
        int guan, lastRated;
        bool rated;
        int expected;
    };
    // guan counts from 0, so 9 is level 10 and gives type 0, while 30 is level 31 and matches
    // nothing. A stored RateL equal to guan means this level has already asked, hence -1 for 29
    // after 29. The rated case stays last because rted is not cleared between cases.
    for (const auto& c : {Case{9, 0, false, 0}, Case{29, 0, false, 1}, Case{29, 29, false, -1},
                          Case{30, 0, false, -1}, Case{79, 10, false, 2}, Case{9, 0, true, -1}}) {
        ShareClass::guan = c.guan;
        GameContext::prefs().SetInt("RateL", c.lastRated);
        if (c.rated) PrefKeys::rted.SetInt(1);
        EXPECT_EQ(facade->getRtype(), c.expected) << c.guan;
    }
    ShareClass::languenow = 0;
    EXPECT_EQ(facade->getRcontent(1), "You are doing great! Would you rate us in the store?");
    // A type without a text yields an empty string rather than an error.
    EXPECT_EQ(facade->getRcontent(7), "");
    // Other languages take the shipped interface text.
    ShareClass::languageNow(1);
    EXPECT_EQ(facade->getRcontent(1), "Bewerte Orvanta jetzt und erhalte 200 Münzen!");
}

TEST_F(NewCelueTest, RemoveAdsOfferByLevelAndByDay) {
    // Normal rule of the built-in copy: levels 20, 50, 100, 200; days 2, 4, 7, 14 on the 3rd call.
    installedDaysAgo(4);
    ShareClass::guan = 19;
    EXPECT_TRUE(facade->isHasAds());  // level 20
    // The stored level is the index counting from 0, so the offer for level 20 leaves 19.
    EXPECT_EQ(GameContext::prefs().GetInt("adsL"), 19);
    // Level 6 is not in the level list, which leaves the day rule alone to decide the next calls.
    ShareClass::guan = 5;
    std::vector<bool> calls;
    for (int i = 0; i < 5; ++i) calls.push_back(facade->isHasAds());
    // The level rule does not count as a call of the day rule, which fires on its 3rd call.
    EXPECT_EQ(calls, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(PrefKeys::RemAdsDay.GetInt(), 4);
    // With the counter back at 0 a third call comes round again. The day kept in RemAdsDay is then
    // what holds the offer back.
    facade->numberGame = 0;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(facade->isHasAds());  // never twice on one install day

    PrefKeys::hsales.SetInt(1);
    // guan 49 is level 50, a listed level, so the missing offer is due to the purchase.
    ShareClass::guan = 49;
    EXPECT_FALSE(facade->isHasAds());
}

TEST_F(NewCelueTest, RemoveAdsTestRuleWithinItsDateRange) {
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("de-DE"));
    auto& removeAds = *strategies().RemoveADS;
    removeAds.TestCountry = "us";  // any value but "x" switches the test on
    ShareClass::guan = 9;          // level 10 is only in the test rule
    struct Case {
        const char* range;
        bool offered;
    };
    // Ranges are read as month/day/year under any current culture and both ends count, as the
    // one-day range shows. The dotted German form is rejected although the German culture is set,
    // and unreadable text means no offer.
    for (const auto& c : {Case{"03/04/2025-03/04/2025", true}, Case{"03/01/2025-03/31/2025", true},
                          Case{"03/05/2025-03/31/2025", false}, Case{"02/01/2025-03/03/2025", false},
                          Case{"04.03.2025-05.03.2025", false}, Case{"nonsense", false}}) {
        // An offer stores its level in adsL. Deleting it lets the next case start without the
        // memory of the one before, since guan stays at 9.
        GameContext::prefs().DeleteKey("adsL");
        removeAds.TestDate = c.range;
        EXPECT_EQ(facade->isHasAds(), c.offered) << c.range;
    }
}

TEST_F(NewCelueTest, OfferPricePickAndLargePayers) {
    auto& offer = *strategies().SpecialOffer;
    // The second member of an entry is its weight. Only the last entry weighs anything, so the
    // draw is certain to give index 2; an empty list gives 0.
    offer.price1_99 = Server::Data::PriceList{{{}, 0}, {{}, 0}, {{}, 10}};
    EXPECT_EQ(facade->speAdd(2), 2);
    offer.price1_99 = Server::Data::PriceList{};
    EXPECT_EQ(facade->speAdd(2), 0);

    struct Case {
        int hsales, boughtBefore;
        bool big;
    };
    // Without a purchase the earlier count of 5 is ignored. One purchase is enough with 2 earlier
    // ones, 9 are not enough with 1, and 13 are enough alone.
    for (const auto& c :
         {Case{0, 5, false}, Case{1, 0, false}, Case{1, 2, true}, Case{13, 0, true}, Case{9, 1, false}}) {
        // The flag is stored, so a case that sets it would make the following ones look like large
        // payers.
        PrefKeys::buytypebig.Delete();
        PrefKeys::hsales.SetInt(c.hsales);
        PrefKeys::buynums4_4.SetInt(c.boughtBefore);
        NewCelue::IsbigR();
        EXPECT_EQ(PrefKeys::buytypebig.Exists(), c.big) << c.hsales << "/" << c.boughtBefore;
    }
    // Large payers draw from their own tables: 49.99 has only one entry there.
    PrefKeys::buytypebig.SetInt(1);
    (*strategies().Special_Offer_LargePayUser).price49_99 = Server::Data::PriceList{{{}, 0}, {{}, 10}};
    EXPECT_EQ(facade->speAdd(7), 1);
}

// A spin takes the running total modulo RepeatRange as k, and k selects a strategy row. The
// weights of that row select a probability row, and its weights select the prize. For k = 1, {0,
// 10} picks the second probability row, whose 99 stands at index 2. The fourth spin has total 3,
// so k is 0 again.
TEST_F(NewCelueTest, LuckyWheelCyclesThroughItsStrategyRows) {
    auto& wheel = *strategies().LuckyWheel;
    wheel.RepeatRange = 3;
    wheel.Strategy = std::vector<Server::Data::LuckyWheelStrategyBean>{
        {1, std::vector<int>{10}}, {2, std::vector<int>{0, 10}}, {3, std::vector<int>{0, 0, 10}}};
    // Each row is certain of one prize.
    wheel.Probability =
        std::vector<Server::Data::LuckyWheelItemBean>{{99, 0, 0, 0, 0}, {0, 0, 99, 0, 0}, {0, 0, 0, 0, 99}};
    std::vector<int> prizes;
    for (int i = 0; i < 4; ++i) prizes.push_back(facade->LuckSelect());
    EXPECT_EQ(prizes, (std::vector<int>{0, 2, 4, 0}));  // k = 0, 1, 2, 0
    EXPECT_EQ(PrefKeys::luckywheeltotal.GetInt(), 4);
    wheel.RepeatRange = -1;
    // With a range of -1 the spin still returns a valid prize index.
    EXPECT_EQ(facade->LuckSelect(), 0);
    EXPECT_EQ(facade->luckwheelCost(), 100);
}

}  // namespace
