// The special-offer clock as a pure function of its stored times, the day and the balance.
#include <gtest/gtest.h>

#include "game/meta/shop/OfferClock.h"
#include "game/meta/shop/shangcParent.h"

namespace {

DateTime at(int day, int hour, int minute = 0, int second = 0) {
    return {2026, 3, day, hour, minute, second};
}

// The optional fields describe what the result reports as changed, not the state afterwards: a
// running second window expects no `secondEnd`, although its input has one.
struct Case {
    const char* name;
    OfferClockInput in;
    DateTime now;
    int seconds;
    bool opensMain;
    std::optional<DateTime> nextMainDate;
    std::optional<DateTime> secondEnd;
};

TEST(OfferClock, WindowsOpenAndCloseByTheTable) {
    // Starts from a player on day 3 whose 1000 coins lie well above the low balance of 200, so a
    // second window can open only in rows that lower the balance. Each row then edits just what it
    // is about.
    auto input = [](auto edit) {
        OfferClockInput in;
        in.daysSinceInstall = 3;
        in.levelsCompleted = 20;
        in.balance = 1000;
        in.lowBalance = 200;
        in.secondWindowSeconds = 1500;
        edit(in);
        return in;
    };
    // A main window lasts 3600 s: opened at 9:00, it has 1 s left at 9:59:59 and none at 10:00:00.
    // Opening one also sets the date of the next, which is the following midnight on the install
    // day and on day 3.
    const Case cases[] = {
        {"install day, 2 levels: no offer",
         input([](auto& in) { in.daysSinceInstall = 0, in.levelsCompleted = 2; }), at(10, 9), 0, false,
         std::nullopt, std::nullopt},
        {"install day, 4 levels: the first main window",
         input([](auto& in) { in.daysSinceInstall = 0, in.levelsCompleted = 4; }), at(10, 9), 3600, true,
         at(11, 0), std::nullopt},
        {"clock set back before the window: nothing",
         input([](auto& in) { in.mainStart = at(10, 9), in.nextMainDate = at(11, 0); }), at(10, 8, 59), 0,
         false, std::nullopt, std::nullopt},
        {"3599 s into the window: one second left",
         input([](auto& in) { in.mainStart = at(10, 9), in.nextMainDate = at(11, 0); }), at(10, 9, 59, 59), 1,
         false, std::nullopt, std::nullopt},
        {"window over, same day: no second window on a main-window day",
         input([](auto& in) { in.mainStart = at(10, 9), in.nextMainDate = at(11, 0), in.balance = 50; }),
         at(10, 10, 0, 0), 0, false, std::nullopt, std::nullopt},
        {"day 3, window started yesterday at 10:00: speDate is today, a new window",
         input([](auto& in) { in.mainStart = at(9, 10), in.nextMainDate = at(10, 0); }), at(10, 8), 3600,
         true, at(11, 0), std::nullopt},
        {"day 10, nothing bought: the next window in 4 days", input([](auto& in) {
             // The stored date of 6 March has passed, so a window opens on the 10th; by day 10 the
             // gap has grown to four days, which gives the 14th.
             in.daysSinceInstall = 10, in.mainStart = at(5, 10), in.nextMainDate = at(6, 0);
         }),
         at(10, 8), 3600, true, at(14, 0), std::nullopt},
        {"day 10, a paying player: in 2 days", input([](auto& in) {
             // The same times with `paying` set halve the gap: 10 + 2 gives the 12th.
             in.daysSinceInstall = 10, in.paying = true, in.mainStart = at(5, 10), in.nextMainDate = at(6, 0);
         }),
         at(10, 8), 3600, true, at(12, 0), std::nullopt},
        {"between windows with 150 coins: one second window",
         input([](auto& in) { in.mainStart = at(8, 10), in.nextMainDate = at(12, 0), in.balance = 150; }),
         at(10, 8), 1500, false, std::nullopt, at(10, 8, 25)},
        {"between windows with 250 coins: none",
         input([](auto& in) { in.mainStart = at(8, 10), in.nextMainDate = at(12, 0), in.balance = 250; }),
         at(10, 8), 0, false, std::nullopt, std::nullopt},
        {"a running second window counts down", input([](auto& in) {
             // A second window opened at 8:00 for 1500 s ends at 8:25, so at 8:05 there are 20
             // minutes left, or 1200 s.
             in.mainStart = at(8, 10), in.nextMainDate = at(12, 0), in.balance = 150,
             in.secondEnd = at(10, 8, 25);
         }),
         at(10, 8, 5), 1200, false, std::nullopt, std::nullopt},
        {"a second window once a day", input([](auto& in) {
             // At 9:00 the stored end has passed and the balance is still low, but the end falls
             // on the same day, so no other second window opens.
             in.mainStart = at(8, 10), in.nextMainDate = at(12, 0), in.balance = 150,
             in.secondEnd = at(10, 8, 25);
         }),
         at(10, 9), 0, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferClockResult r = OfferClock::Seconds(c.in, c.now);
        EXPECT_EQ(r.seconds, c.seconds);
        EXPECT_EQ(r.mainStart.has_value(), c.opensMain);
        if (c.opensMain) {
            EXPECT_EQ(*r.mainStart, c.now);
        }
        // Compared even when nothing is expected, so a date set without need fails the row too.
        EXPECT_EQ(r.nextMainDate, c.nextMainDate);
        EXPECT_EQ(r.secondEnd, c.secondEnd);
    }
}

TEST(OfferClock, ASetBackClockGivesNoOfferUntilItPassesTheStartAgain) {
    OfferClockInput in;
    in.daysSinceInstall = 3;
    in.mainStart = at(10, 12);
    in.nextMainDate = at(11, 0);
    for (int minutesBack : {1, 60, 60 * 24 * 3}) {
        // Subtracting on the time point carries over hours and days correctly: one minute before
        // 12:00 is 11:59, and three days before is 7 March.
        DateTime now = DateTime::FromTimePoint(at(10, 12).ToTimePoint() - std::chrono::minutes(minutesBack));
        // Time before the start must not count as negative elapsed time; an hour back would
        // otherwise show 3600 + 3600 = 7200 s.
        EXPECT_EQ(OfferClock::Seconds(in, now).seconds, 0) << minutesBack;
    }
    // The input is unchanged, so once the clock is 5 s past the start the same window runs again
    // with 3600 - 5 s left.
    EXPECT_EQ(OfferClock::Seconds(in, at(10, 12, 0, 5)).seconds, 3595);
}

TEST(OfferClock, CountdownAndOfferTexts) {
    // 125 s are two full minutes and 5 s; both parts are padded to two digits.
    EXPECT_EQ(shangcParent::Countdown(125), "02:05");
    EXPECT_EQ(shangcParent::Countdown(124), "02:04");
    EXPECT_EQ(shangcParent::Countdown(3599), "59:59");
    EXPECT_EQ(shangcParent::Countdown(0), "00:00");
    // Both results match 250 coins per dollar with the price rounded to a whole dollar: 5 * 250
    // and 1 * 250. Cutting off the cents would give 1000 and 0.
    EXPECT_EQ(shangcParent::OldCoins(4.99f), 1250);
    EXPECT_EQ(shangcParent::OldCoins(0.99f), 250);
    EXPECT_EQ(shangcParent::Price(4.99f), "$ 4.99");
    EXPECT_EQ(shangcParent::Price(139.99f), "$ 139.99");
}

}  // namespace
