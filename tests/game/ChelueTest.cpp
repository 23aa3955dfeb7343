/*
 * Checks how chelue picks the special offer of the day, what that offer costs and gives, and how
 * many free videos a player gets. Tests set the inputs in PrefKeys (install date, last product,
 * country), call teCelue or TadayTeid, and read the result from chelue's static fields. teCelue
 * draws at most once per install day and otherwise reuses the stored id, so tests either clear or
 * preset drdata, or move the day, to choose between the two paths. The video limits take another
 * route, through the facade's initVedio.
 */
#include <gtest/gtest.h>

#include "game/core/config/chelue.h"
#include "tests/game/ConfigFixture.h"

namespace {

using game_testing::ConfigFixture;

class ChelueTest : public ConfigFixture {
protected:
    // One day after the fixture's 4 March 2025. The stored install date stays as it is, so the
    // install day grows by one.
    void nextDay() { setNow({2025, 3, 5, 9, 30, 0}); }
};

TEST_F(ChelueTest, TodaysOfferStaysAllDayAndIsDrawnAgainTheNextDay) {
    installedDaysAgo(3);
    PrefKeys::hsales.SetInt(12);  // tier 4 on base 12: 12 or 13 with the built-in prices
    chelue::Random().seed(1);
    chelue::teCelue();
    int today = chelue::buyid;
    EXPECT_TRUE(today == 12 || today == 13) << today;
    EXPECT_EQ(PrefKeys::TodayspecialId.GetInt(), today);
    EXPECT_EQ(PrefKeys::drdata.GetInt(), 3);

    // A count other than zero shows whether a repeated call on the same day would clear it.
    PrefKeys::jilibofangnum.SetInt(4);
    // A new seed before each call would sooner or later change the offer if teCelue drew again,
    // since both 12 and 13 are possible.
    for (unsigned seed = 2; seed < 40; ++seed) {
        chelue::Random().seed(seed);
        chelue::teCelue();
        EXPECT_EQ(chelue::buyid, today);
    }
    EXPECT_EQ(PrefKeys::jilibofangnum.GetInt(), 4);

    nextDay();
    PrefKeys::hsales.SetInt(0);  // with nothing bought, day 4 in "us" gives 10
    PrefKeys::Contry.SetString("us");
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 10);
    EXPECT_EQ(PrefKeys::drdata.GetInt(), 4);
    EXPECT_EQ(PrefKeys::jilibofangnum.GetInt(), 0);  // the day's videos count again
}

TEST_F(ChelueTest, FirstOffersOfPlayersWhoNeverBought) {
    struct Case {
        int day;
        const char* country;
        int offer;
    };
    for (const auto& c : {Case{0, "us", 10}, Case{1, "us", 18}, Case{2, "in", 16}, Case{3, "nz", 16},
                          Case{4, "za", 17}, Case{4, "us", 10}, Case{15, "in", 10}, Case{16, "us", 9}}) {
        installedDaysAgo(c.day);
        PrefKeys::Contry.SetString(c.country);
        // Without the stored day the next call must draw. Two cases in a row are on day 4, and the
        // second would otherwise keep the 17 drawn for "za" instead of giving 10 for "us".
        PrefKeys::drdata.Delete();
        chelue::teCelue();
        EXPECT_EQ(chelue::buyid, c.offer) << c.day << " " << c.country;
    }
}

TEST_F(ChelueTest, OffersAfterAPurchaseFollowTheLastProduct) {
    // The last product chooses a tier, the tier a price list and a base id; the offer is the base
    // plus the index drawn from that list.
    struct Case {
        int product, tier, base;
    };
    for (const auto& c : {Case{9, 1, 11}, Case{2, 3, 11}, Case{12, 4, 12}, Case{4, 5, 13}, Case{14, 6, 14},
                          Case{15, 7, 14}, Case{16, 2, 11}, Case{1, 1, 11}}) {
        SCOPED_TRACE(c.product);
        PrefKeys::hsales.SetInt(c.product);
        // Certain picks: the tier's list answers index 1 every time.
        strategies().SpecialOffer = Server::Data::SpecialOfferBean{};
        // Tier 7 lands in the last branch and fills price19_99, so the list it really reads stays
        // empty and its offer is the bare base, 14.
        auto& list = c.tier == 1   ? strategies().SpecialOffer->price0_99
                     : c.tier == 2 ? strategies().SpecialOffer->price1_99
                     : c.tier == 3 ? strategies().SpecialOffer->price2_99
                     : c.tier == 4 ? strategies().SpecialOffer->price4_99
                     : c.tier == 5 ? strategies().SpecialOffer->price9_99
                                   : strategies().SpecialOffer->price19_99;
        // Weights 0 and 10 leave the second entry as the only possible pick: product 12 has base
        // 12 and so gives 13.
        list = Server::Data::PriceList{{{}, 0}, {{}, 10}};
        // Called directly, the draw does not pass through teCelue and its once-a-day rule.
        chelue::TadayTeid();
        // Tier 7 has no list of its own in the normal tables: it reads price0_99, empty here.
        int expected = c.tier == 7 ? c.base : c.base + 1;
        EXPECT_EQ(chelue::buyid, expected);
    }
}

TEST_F(ChelueTest, PricesAndCoinsOfEachOffer) {
    struct Case {
        int stored;
        int offer;
        float now, old;
        const char* extra;
        int coins;
    };
    for (const auto& c :
         {Case{9, 9, 0.99f, 1.99f, "100", 500}, Case{10, 10, 1.99f, 3.99f, "100", 1000},
          Case{12, 12, 4.99f, 10.99f, "120", 2750}, Case{15, 15, 49.99f, 139.99f, "180", 35000},
          Case{16, 16, 1.99f, 4.39f, "120", 1100}, Case{18, 18, 0.99f, 2.99f, "200", 750},
          // Ids outside the tables take the default offer.
          Case{8, 10, 1.99f, 3.99f, "100", 1000}, Case{19, 10, 1.99f, 3.99f, "100", 1000},
          Case{-3, 10, 1.99f, 3.99f, "100", 1000}}) {
        SCOPED_TRACE(c.stored);
        // Today's number in drdata makes teCelue take the stored id instead of drawing a new one.
        PrefKeys::drdata.SetInt(chelue::dayanz());
        PrefKeys::TodayspecialId.SetInt(c.stored);
        chelue::teCelue();
        EXPECT_EQ(chelue::buyid, c.offer);
        EXPECT_FLOAT_EQ(chelue::nowM, c.now);
        EXPECT_FLOAT_EQ(chelue::oldM, c.old);
        EXPECT_EQ(chelue::Extr, c.extra);
        EXPECT_EQ(chelue::speCoinNum, c.coins);
    }
}

TEST_F(ChelueTest, TheDailyDrawsLeaveEveryOtherGeneratorAlone) {
    PrefKeys::hsales.SetInt(3);
    // A copy of the facade's generator state, compared after the draws: a single number taken from
    // it would make the two differ.
    RandomEngine before = facade->random;
    for (int day = 0; day < 5; ++day) {
        installedDaysAgo(day);
        chelue::teCelue();
    }
    EXPECT_TRUE(before == facade->random);

    // Twenty draws from one seed. Running it twice with the same seed must repeat the list, which
    // shows that the draws depend on chelue's own generator.
    auto offersWith = [&](unsigned seed) {
        chelue::Random().seed(seed);
        std::vector<int> offers;
        for (int i = 0; i < 20; ++i) {
            chelue::TadayTeid();
            offers.push_back(chelue::buyid);
        }
        return offers;
    };
    EXPECT_EQ(offersWith(5), offersWith(5));
}

TEST_F(ChelueTest, FreeVideoLimitsByProfileAndInstallDay) {
    struct Case {
        bool paying;
        int day, indiaGroup;
        int coins, number, minutes;
        bool indiaTest;
    };
    // Groups 0 and 1 keep the limits of the profile and install day, here 15 videos and 40 minutes
    // on day 5. Groups 2 and 3 give 100 videos and no wait whatever the profile, and groups 1 and
    // 3 also raise IndiaTest.
    for (const auto& c : {Case{true, 3, 0, 20, 20, 30, false}, Case{true, 9, 0, 20, 12, 60, false},
                          Case{false, 2, 0, 20, 25, 20, false}, Case{false, 5, 0, 20, 15, 40, false},
                          Case{false, 5, 1, 20, 15, 40, true}, Case{false, 5, 2, 20, 100, 0, false},
                          Case{true, 5, 3, 20, 100, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.paying) + " day " + std::to_string(c.day) + " group " +
                     std::to_string(c.indiaGroup));
        // The limits are static, so each row starts from the defaults and cannot pass on values
        // left by the row before.
        chelue::Reset();
        NewCelue::IndiaTest = false;
        chelue::usertype = c.paying;
        installedDaysAgo(c.day);
        PrefKeys::indiatest4_7.SetInt(c.indiaGroup);
        facade->initVedio();
        EXPECT_EQ(chelue::freecoin, c.coins);
        EXPECT_EQ(chelue::freenumb, c.number);
        EXPECT_EQ(chelue::freetime, c.minutes);
        EXPECT_EQ(NewCelue::IndiaTest, c.indiaTest);
    }
    // Without a video record the defaults stay.
    chelue::Reset();
    PrefKeys::indiatest4_7.SetInt(0);
    strategies().Video.reset();
    facade->initVedio();
    EXPECT_EQ(chelue::freecoin, 20);
    EXPECT_EQ(chelue::freenumb, 12);
    EXPECT_EQ(chelue::freetime, 60);
}

}  // namespace
