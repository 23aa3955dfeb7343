// The month's star bar, its chests, the calendar grid's shape, the screen's fit and the daily
// draw.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/core/content/CombinedLevelBean.h"
#include "game/daily/CalendarPanl.h"
#include "game/daily/DailyChests.h"
#include "game/daily/DailyController.h"
#include "game/daily/DailyFinishPanel.h"
#include "game/daily/DailyGameController.h"
#include "game/daily/DailyReward.h"
#include "game/daily/DailySave.h"
#include "game/daily/DailyStars.h"

namespace {

using quelt::model::CombinedLevelBean;

TEST(DailyStars, BarWidthFollowsTheRowOfTheStarCount) {
    struct Row {
        int stars, days;
        float width;
    };
    // The width jumps at 2, 5, 10 and 25 stars and grows evenly between them: from 10 to 24 stars
    // it gains 135.8 over 14 stars, 9.7 each. Past 25 the remaining 50 is shared among the days
    // left, so 28 stars in a month of 31 give 710 + 3 * 50 / 6 = 735, while a full month ends at
    // 760 whatever its length.
    for (const Row r : {Row{0, 31, 0}, Row{1, 31, 40}, Row{2, 31, 140}, Row{4, 31, 200}, Row{5, 31, 310},
                        Row{9, 31, 394}, Row{10, 31, 490}, Row{24, 31, 625.8f}, Row{25, 31, 710},
                        Row{28, 31, 735}, Row{31, 31, 760}, Row{28, 28, 760}, Row{30, 30, 760}}) {
        // Packs both inputs into one readable number: 2831 is 28 stars in a month of 31 days.
        SCOPED_TRACE(r.stars * 100 + r.days);
        EXPECT_NEAR(daily::BarWidth(r.stars, r.days), r.width, 0.01f);
    }
    // The finish panel grows the bar by one star's slope from where it stands.
    EXPECT_NEAR(daily::BarWidth(24, 31) + daily::BarSlope(24, 31), 625.8f + 9.7f, 0.01f);
    // In a month of 30 days five stars follow the 25th, so each is worth 50 / 5 = 10.
    EXPECT_NEAR(daily::BarSlope(26, 30), 10, 0.01f);
}

TEST(DailyStars, ChestsAreOpenEarnedOrCollected) {
    // `Getxing` holds the chests that are earned but still waiting to be collected. With six
    // stars, chest 1 is listed and so counts as earned; chest 0 needs only two stars and isn't
    // listed, so it counts as collected; chests 2 and 3 need 10 and 25 and stay open.
    MonthBean month{3, {}, {1}};
    for (int d = 1; d <= 6; ++d) month.Days.push_back({d, 1});
    const int stars = DailySave::StarCount(month);
    EXPECT_EQ(daily::StateOf(month.Getxing, stars, 0), daily::Chest::Collected);
    EXPECT_EQ(daily::StateOf(month.Getxing, stars, 1), daily::Chest::Earned);
    EXPECT_EQ(daily::StateOf(month.Getxing, stars, 2), daily::Chest::Open);
    EXPECT_EQ(daily::StateOf(month.Getxing, stars, 3), daily::Chest::Open);
    // The two arguments are the star counts before and after. Only the step that reaches a count
    // earns its chest, so going from 1 to 2 gives chest 0, while 2 to 3 or an unchanged 3 gives
    // nothing.
    EXPECT_EQ(daily::ChestEarned(1, 2), 0);
    EXPECT_EQ(daily::ChestEarned(2, 3), std::nullopt);
    EXPECT_EQ(daily::ChestEarned(3, 3), std::nullopt);
}

TEST(DailyStars, TheGridTakesSixRowsOnlyWhenTheMonthNeedsThem) {
    // March 2025 begins on a Saturday and has 31 days.
    EXPECT_EQ(DailySave::FirstWeekday(2025, 3), 6);
    // Weekdays count from Sunday as 0, so a Tuesday is 2. For leap years, 2100 divides by 100 but
    // not by 400 and keeps 28 days in February.
    EXPECT_EQ(DailySave::FirstWeekday(2026, 12), 2);
    EXPECT_EQ(DailySave::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DailySave::DaysInMonth(2100, 2), 28);
    // Six empty cells and 31 days fill 37 cells, which take six rows of seven. Day 31 therefore
    // lies in the sixth row, while day 28 in cell 34 is still in the fifth and needs no shift.
    EXPECT_EQ(CalendarPanl::Rows(31, 6), 6);
    EXPECT_EQ(CalendarPanl::Rows(28, 0), 4);
    EXPECT_TRUE(CalendarPanl::ShiftsUp(31, 6, true, 31));
    EXPECT_FALSE(CalendarPanl::ShiftsUp(31, 6, true, 28));
    EXPECT_FALSE(CalendarPanl::ShiftsUp(31, 6, false, 31));
}

TEST(DailyStars, ATallBannerShrinksTheCalendar) {
    EXPECT_FLOAT_EQ(DailyController::FitRatio(false, false, 500), 1);
    EXPECT_FLOAT_EQ(DailyController::FitRatio(true, true, 500), 1);
    EXPECT_FLOAT_EQ(DailyController::FitRatio(true, false, 200), 1);
    EXPECT_FLOAT_EQ(DailyController::FitRatio(true, false, 333), 0.9f);
}

TEST(DailyStars, VideoStylesFallBackToTheFirstWithoutAVideoOrOutsideTheTest) {
    // A style is kept only when both flags are true and it lies within the range; 6 is already too
    // high, and a negative style falls back as well.
    EXPECT_EQ(DailyFinishPanel::StyleFor(3, true, true), 3);
    EXPECT_EQ(DailyFinishPanel::StyleFor(3, false, true), 0);
    EXPECT_EQ(DailyFinishPanel::StyleFor(3, true, false), 0);
    EXPECT_EQ(DailyFinishPanel::StyleFor(6, true, true), 0);
    EXPECT_EQ(DailyFinishPanel::StyleFor(9, true, true), 0);
    EXPECT_EQ(DailyFinishPanel::StyleFor(-2, true, true), 0);
}

// A level list of `count` levels where `letters`/`words` give a level's size.
struct Levels {
    std::map<int, CombinedLevelBean> byIndex;
    // Adding an index again replaces the level there, which the tests use to lay special levels
    // over a uniform list. Only the length of `words` and the number of puzzle items are varied.
    void add(int index, int letters, int words) {
        CombinedLevelBean bean;
        bean.levelBean.words = std::string(size_t(letters), 'A');
        for (int w = 0; w < words; ++w) bean.levelBean.PuzzleItems.push_back({0, 0, 0, "AA"});
        byIndex[index] = bean;
    }
    // The returned function captures this object by pointer, so the list must outlive it. An index
    // without a level gives null.
    DailyGameController::LevelAt at() const {
        return [this](int i) -> const CombinedLevelBean* {
            auto it = byIndex.find(i);
            return it == byIndex.end() ? nullptr : &it->second;
        };
    }
};

TEST(DailyDraw, DrawsAQualifyingLevelAboveTheLanguagesLowestIndex) {
    struct Row {
        const char* name;
        int language;
        int lowest, letters, words;
    };
    for (const Row row :
         {Row{"English", 0, 403, 7, 10}, Row{"Polish", 8, 64, 6, 6}, Row{"Thai", 15, 243, 6, 9}}) {
        SCOPED_TRACE(row.name);
        Levels list;
        // Five letters and five words fall short for all three languages, so this filling never
        // qualifies.
        for (int i = 0; i < 1000; ++i) list.add(i, 5, 5);
        // Just enough and one short of enough, on either side of the lowest index.
        for (int i = row.lowest - 20; i < 1000; i += 7) list.add(i, row.letters, row.words);
        // The qualifying levels lie at lowest + 1, + 8 and so on, as well as at - 20, - 13 and -
        // 6. Starting at + 3 and + 4 with the same step of 7 keeps the near misses from
        // overwriting them.
        for (int i = row.lowest + 3; i < 1000; i += 7) list.add(i, row.letters - 1, row.words);
        for (int i = row.lowest + 4; i < 1000; i += 7) list.add(i, row.letters, row.words - 1);
        RandomEngine random(42);
        // One draw could meet the limits by luck; fifty from a fixed seed test them broadly and
        // repeatably.
        for (int n = 0; n < 50; ++n) {
            auto drawn = DailyGameController::Draw(row.language, 1000, list.at(), random);
            ASSERT_TRUE(drawn);
            EXPECT_GE(*drawn, row.lowest);
            const auto& bean = list.byIndex[*drawn].levelBean;
            EXPECT_GE(int(bean.words.size()), row.letters);
            EXPECT_GE(int(bean.PuzzleItems.size()), row.words);
        }
        // The same seed draws the same levels.
        RandomEngine a(7), b(7);
        EXPECT_EQ(DailyGameController::Draw(row.language, 1000, list.at(), a),
                  DailyGameController::Draw(row.language, 1000, list.at(), b));
    }
}

TEST(DailyDraw, EndsEvenWhenFewOrNoLevelsQualify) {
    RandomEngine random(1);
    Levels one;
    for (int i = 0; i < 900; ++i) one.add(i, 5, 5);
    one.add(899, 7, 10);  // the only qualifying level: found by the scan after the random tries
    EXPECT_EQ(DailyGameController::Draw(0, 900, one.at(), random), 899);
    Levels none;
    // Three letters and three words qualify nowhere, so the draw has to settle for a level below
    // the limits, here index 0.
    for (int i = 0; i < 900; ++i) none.add(i, 3, 3);
    EXPECT_EQ(DailyGameController::Draw(0, 900, none.at(), random), 0) << "any playable level";
    Levels shortList;
    shortList.add(0, 3, 3);
    shortList.add(1, 7, 10);
    EXPECT_EQ(DailyGameController::Draw(0, 2, shortList.at(), random), 1) << "a list shorter than the table";
    Levels empty;
    EXPECT_EQ(DailyGameController::Draw(0, 0, empty.at(), random), std::nullopt);
    // The count promises five levels but each lookup gives null, so the draw must end without a
    // level and without dereferencing one.
    EXPECT_EQ(DailyGameController::Draw(0, 5, empty.at(), random), std::nullopt);
}

}  // namespace
