// The frame loop's pace: the target rate while the player is at it, the quiet rate once the
// screen is left alone, the target rate back at the first touch.
#include <gtest/gtest.h>

#include "engine/time/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using engine::FramePacer;
using Clock = FramePacer::Clock;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(1s) / 60;
constexpr auto kQuietFrame = std::chrono::duration_cast<Clock::duration>(1s) / 30;

// Runs frames that each take `work` until `until`, starting them when the pacer says; returns
// the gaps between frame starts.
std::vector<Clock::duration> run(FramePacer& pacer, Clock::time_point& now, Clock::time_point until,
                                 Clock::duration work = 1ms) {
    std::vector<Clock::duration> gaps;
    Clock::time_point started = now;
    while (now < until) {
        now += work;
        Clock::time_point next = pacer.frameEnded(now);
        now = std::max(now, next);
        gaps.push_back(now - started);
        started = now;
    }
    return gaps;
}

TEST(FramePacer, PlaysAtTheTargetRateThenQuietensWhenLeftAlone) {
    Clock::time_point start{}, now = start;
    FramePacer pacer({}, start);
    for (auto gap : run(pacer, now, start + 1900ms)) ASSERT_EQ(gap, kFrame);
    EXPECT_FALSE(pacer.quiet(now));
    auto later = run(pacer, now, start + 5s);
    EXPECT_TRUE(pacer.quiet(now));
    EXPECT_EQ(later.back(), kQuietFrame);
    // A touch while quiet: the next frame is at most one target frame away, then the target rate.
    now += 5ms;
    pacer.input(now);
    Clock::time_point next = pacer.frameEnded(now + 1ms);
    EXPECT_LE(next - now, kFrame + 1ms);
    now = next;
    for (auto gap : run(pacer, now, now + 1s)) ASSERT_EQ(gap, kFrame);
}

TEST(FramePacer, ReportsLateFramesWhilePlayingAndDoesNotRushAfterAStall) {
    Clock::time_point start{}, now = start;
    FramePacer pacer({}, start);
    now += 5ms;
    pacer.frameEnded(now);
    EXPECT_FALSE(pacer.lastFrameLate());
    now += 30ms;  // one frame took two
    pacer.frameEnded(now);
    EXPECT_TRUE(pacer.lastFrameLate());
    now += 500ms;  // a stall: the next frame comes after a frame's time, not at once over and over
    Clock::time_point next = pacer.frameEnded(now);
    EXPECT_GE(next, now);
    // Quiet, a slow frame is not a dropped one.
    now += 3s;
    pacer.frameEnded(now);
    now += 80ms;
    pacer.frameEnded(now);
    EXPECT_FALSE(pacer.lastFrameLate());
}

TEST(FramePacer, ALowerTargetRateIsNeverRaisedByTheQuietOne) {
    Clock::time_point start{}, now = start;
    FramePacer pacer({}, start);
    pacer.setTargetRate(20);
    auto gaps = run(pacer, now, start + 4s);
    for (auto gap : gaps) ASSERT_EQ(gap, std::chrono::duration_cast<Clock::duration>(1s) / 20);
    pacer.setTargetRate(0);  // nonsense from a setting: one frame a second, no division by zero
    EXPECT_EQ(pacer.period(now), std::chrono::duration_cast<Clock::duration>(1s));
}

}  // namespace
