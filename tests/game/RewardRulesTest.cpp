// The reward panels' rules as tables: when the login box and the gift are due, what the login box
// pays, how the reels roll and when they stop, where the lucky wheel stops, and the free-coins
// video's cool-down.
#include <gtest/gtest.h>

#include <random>

#include "game/core/config/CalendarDays.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/rewards/RewardRules.h"

namespace {

// A fixed afternoon keeps the tables independent of the real clock. Being late in December, it
// also takes the offsets across borders: 31 days back is 26 November, 30 days ahead is 26 January
// 2027.
const DateTime kToday{2026, 12, 27, 15, 30, 0};

// A short date `days` after today (negative: before), or a literal text.
struct StoredDay {
    std::optional<int> days;
    std::string text;
    // A day offset wins over the text, and with neither of them the result is nullopt, as if
    // nothing had been stored. An offset of 0 still counts as set, so {0, ""} means today and not
    // a missing date.
    std::optional<std::string> value() const {
        if (days) return TimeConvertTool::ToShortDateString(CalendarDays::AddDays(kToday, *days));
        if (text.empty()) return std::nullopt;
        return text;
    }
};

struct LoginDueCase {
    const char* name;
    StoredDay stored;
    int days;
};
class LoginBoxDue : public ::testing::TestWithParam<LoginDueCase> {};
TEST_P(LoginBoxDue, DaysSinceTheBoxLastOpened) {
    EXPECT_EQ(RewardRules::LoginBoxDays(GetParam().stored.value(), kToday), GetParam().days);
}
// A date in the future gives 0 days instead of a negative number, so setting the clock back opens
// no box. A date that can't be read gives 1, the same as a box that was never opened.
const LoginDueCase kLoginDue[] = {
    {"never_opened", {}, 1},
    {"opened_today", {0, ""}, 0},
    {"opened_yesterday", {-1, ""}, 1},
    {"two_days_ago", {-2, ""}, 2},
    {"a_month_ago", {-31, ""}, 31},
    {"clock_set_back", {3, ""}, 0},
    {"unreadable_counts_as_due", {std::nullopt, "yesterday-ish"}, 1},
};
INSTANTIATE_TEST_SUITE_P(Table, LoginBoxDue, ::testing::ValuesIn(kLoginDue),
                         [](const auto& info) { return std::string(info.param.name); });

struct PayoutCase {
    // Counted from 0; the failure message adds 1 to show the day as a player counts it.
    int day;
    bool video, group2;
    int coins;
};
class LoginBoxPayout : public ::testing::TestWithParam<PayoutCase> {};
TEST_P(LoginBoxPayout, CoinsOfTheDay) {
    const auto& c = GetParam();
    EXPECT_EQ(RewardRules::LoginBoxPayout(c.day, c.video, c.group2), c.coins)
        << "day " << c.day + 1 << (c.video ? " with video" : "") << (c.group2 ? " in group 2" : "");
}
// A video doubles the day's coins: 30 becomes 60 on day 0 and 120 becomes 240 on day 6. Group 2
// gets half without a video (15, 35 and 60 for days 0, 4 and 6), but its video pays twice the full
// amount, so day 0 jumps from 15 to 60.
const PayoutCase kPayouts[] = {
    {0, false, false, 30}, {1, false, false, 40}, {2, false, false, 50},  {3, false, false, 60},
    {4, false, false, 70}, {5, false, false, 90}, {6, false, false, 120}, {0, true, false, 60},
    {6, true, false, 240}, {0, false, true, 15},  {0, true, true, 60},    {6, false, true, 60},
    {4, false, true, 35},  {6, true, true, 240},
};
INSTANTIATE_TEST_SUITE_P(Table, LoginBoxPayout, ::testing::ValuesIn(kPayouts));

struct GiftDueCase {
    const char* name;
    StoredDay stored;
    bool due;
};
class GiftDue : public ::testing::TestWithParam<GiftDueCase> {};
TEST_P(GiftDue, OpensOnItsDayOrAfter) {
    EXPECT_EQ(RewardRules::GiftDue(GetParam().stored.value(), kToday), GetParam().due);
}
// Here the stored date is the day the gift falls due, not the day it was last opened, so a future
// date means not yet. No date and an unreadable date both count as due.
const GiftDueCase kGiftDue[] = {
    {"first_run_welcome_gift", {}, true},    {"due_today", {0, ""}, true},
    {"due_days_ago", {-5, ""}, true},        {"due_tomorrow", {1, ""}, false},
    {"clock_set_back_far", {30, ""}, false}, {"unreadable_counts_as_due", {std::nullopt, "31/31/31"}, true},
};
INSTANTIATE_TEST_SUITE_P(Table, GiftDue, ::testing::ValuesIn(kGiftDue),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reels, RollToThePrizesDigitsWithoutRepeatsAndStopOneAfterAnother) {
    // The fixed seed repeats the same generator sequence in every run, so a failing roll can be
    // reproduced.
    std::mt19937 generator(20261227);
    auto random = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(generator); };
    const double stops[] = {2.75, 3.25, 3.75};
    // The prizes cover one, two and three digits, a lone zero, a zero between digits and three
    // equal digits.
    for (int prize : {7, 0, 25, 35, 305, 999}) {
        const auto digits = RewardRules::ReelDigits(prize);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("prize " + std::to_string(prize) + ", reel " + std::to_string(k));
            const auto steps = RewardRules::ReelSchedule(k, digits[size_t(k)], random);
            // Each reel takes five steps more than the one before: 20, 25 and 30.
            ASSERT_EQ(steps.size(), size_t(20 + 5 * k));
            EXPECT_GE(steps.front().digit, 1);
            EXPECT_EQ(steps.back().digit, digits[size_t(k)]);
            for (size_t i = 1; i < steps.size(); ++i) {
                // Every rolling digit is a new one; only the target may come after its equal.
                if (i + 1 < steps.size()) {
                    EXPECT_NE(steps[i].digit, steps[i - 1].digit) << "step " << i;
                }
                // The steps leave no gap and don't overlap: each starts at the moment the previous
                // one ends.
                EXPECT_NEAR(steps[i].start, steps[i - 1].start + steps[i - 1].seconds, 1e-9);
            }
            // The end of the last step and ReelStopSeconds() must agree, since both describe the
            // same stop. The reels come to rest half a second apart.
            EXPECT_NEAR(steps.back().start + steps.back().seconds, stops[k], 1e-9);
            EXPECT_NEAR(RewardRules::ReelStopSeconds(k), stops[k], 1e-9);
        }
    }
    EXPECT_EQ(RewardRules::ReelDigits(7), (std::array<int, 3>{0, 0, 7}));
    EXPECT_EQ(RewardRules::ReelDigits(305), (std::array<int, 3>{3, 0, 5}));
}

struct WheelCase {
    int prize;
    // Tells apart the two sectors that pay the same prize: prize 2 lies at 60 degrees, or at 300
    // when this is set.
    bool otherSector;
    int sector;  // degrees
    int coins;
};
class WheelStops : public ::testing::TestWithParam<WheelCase> {};
TEST_P(WheelStops, OnThePrizesSectorWithin25DegreesOfItsCentre) {
    const auto& c = GetParam();
    EXPECT_EQ(RewardRules::WheelSectorOffset(c.prize, c.otherSector), c.sector);
    EXPECT_EQ(RewardRules::WheelPrizeCoins(c.prize), c.coins);
    // The lowest, middle and highest offsets from the sector's centre that the test tries.
    for (int jitter : {-25, 0, 24}) {
        const float angle = RewardRules::WheelStopAngle(c.prize, c.otherSector, jitter);
        EXPECT_GE(angle, 1800 - 25);  // five whole turns at least
        // Removes the five turns and the sector, leaving the distance from its centre. The three
        // added turns keep the value positive, because fmod keeps the sign of its first argument.
        // An angle of 1955 for the sector at 180 gives 1055, then 335, which is 25 degrees before
        // the centre and just allowed.
        const float within = std::fmod(angle - 1800 - float(c.sector) + 360 * 3, 360.f);
        EXPECT_TRUE(within <= 25 || within >= 335) << "jitter " << jitter << " ends at " << angle;
    }
}
const WheelCase kWheel[] = {
    {0, false, 0, 0},    {1, false, 180, 30}, {2, false, 60, 100},
    {2, true, 300, 100}, {3, false, 120, 0},  {4, false, 240, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, WheelStops, ::testing::ValuesIn(kWheel));

struct FreeVideoCase {
    const char* name;
    bool adOffered;
    std::optional<int> minutesAhead;  // "Freetime" relative to now; nullopt: empty
    std::string text;                 // a literal "Freetime" instead
    bool offered;
    int secondsLeft;
    bool reset;
};
class AboutJili : public ::testing::TestWithParam<FreeVideoCase> {};
TEST_P(AboutJili, TheFreeCoinsVideoAndItsCoolDown) {
    const auto& c = GetParam();
    // Without minutesAhead the literal text is passed on, so a video that was never watched
    // arrives as an empty string and not as nullopt.
    std::optional<std::string> freetime = c.text;
    if (c.minutesAhead)
        freetime = TimeConvertTool::ToTimeString(
            DateTime::FromTimePoint(kToday.ToTimePoint() + std::chrono::minutes(*c.minutesAhead)));
    const auto answer = RewardRules::AboutJili(c.adOffered, freetime, kToday, 60);
    EXPECT_EQ(answer.offered, c.offered);
    EXPECT_EQ(answer.secondsLeft, c.secondsLeft);
    EXPECT_EQ(answer.resetFreetime, c.reset);
}
// How far ahead the stored time lies decides the answer. At 30 minutes the video is still offered
// with 1800 seconds left, at 90 it is held back, and at 300 the stored time is also to be reset. A
// past or unreadable time leaves no wait.
const FreeVideoCase kFreeVideo[] = {
    {"no_video_loaded", false, std::nullopt, "", false, 0, false},
    {"never_watched", true, std::nullopt, "", true, 0, false},
    {"cool_down_over", true, -1, "", true, 0, false},
    {"half_an_hour_left", true, 30, "", true, 1800, false},
    {"clock_set_back_90_minutes", true, 90, "", false, 5400, false},
    {"clock_set_back_5_hours", true, 300, "", false, 18000, true},
    {"unreadable_time", true, std::nullopt, "soon", true, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Table, AboutJili, ::testing::ValuesIn(kFreeVideo),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
