/*
 * Drives tweens and sequences through chosen frame times and checks the values, callbacks and
 * handle states that result. A test wraps a Property or local lambdas in a tween, hands it to a
 * TweenManager with play, then steps time with update, so results depend on the dt values and not
 * on a real clock. Getters, setters and callbacks reach test locals by reference or pointer, so
 * those locals must stay in place while update may still call them. Steps such as 0.25 and 0.5 are
 * exact in binary, which lets sums of frames land precisely on starts, turns and ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"
#include "tests/engine/LogCapture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenHandle;
using engine::TweenManager;
using Trace = std::vector<std::string>;

// A float property with the getter and setter a tween needs.
struct Property {
    float value = 0;
    // Counts setter calls, so a test can tell a tween that wrote nothing from one that wrote the
    // same value again.
    int sets = 0;
    // The lambdas hold this, so a Property must neither move nor die while a tween made from it
    // can still run.
    std::function<float()> get() {
        return [this] { return value; };
    }
    std::function<void(float)> set() {
        return [this](float v) {
            value = v;
            ++sets;
        };
    }
    // Linear easing keeps the expected values simple fractions: 0 to 10 over one second gives 2.5
    // after 0.25.
    Tween to(float end, double duration) {
        return engine::tweenFloat(get(), set(), end, duration).SetEase(Ease::Linear);
    }
};

// The trace is held by reference and must outlive the callback, while the event text is copied
// into it.
Tween::Callback record(Trace& trace, std::string event) {
    return [&trace, event] { trace.push_back(event); };
}

// The ends are compared exactly, the sample points with a tolerance. The samples support each
// other: an Out curve at 0.5 is 1 minus its In curve (0.75 and 0.25 for Quad), and an InOut curve
// at 0.25 is half of the In curve at 0.5 (0.125).
TEST(Ease, EveryCurveLandsExactlyOnItsEndsAndFollowsItsShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0438488f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, -0.0078125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(engine::evaluateEase(c.ease, 0), 0.f);
        EXPECT_EQ(engine::evaluateEase(c.ease, 1), 1.f);
        EXPECT_NEAR(engine::evaluateEase(c.ease, c.t), c.expected, 1e-5);
        // No jump where the exact ends take over.
        EXPECT_NEAR(engine::evaluateEase(c.ease, 1e-4f), 0, 1e-2);
        EXPECT_NEAR(engine::evaluateEase(c.ease, 1 - 1e-4f), 1, 1e-2);
    }
}

TEST(Tween, StartsAfterItsDelayFromTheValueReadThenAndCompletesOnce) {
    TweenManager tweens;
    Property x;
    int starts = 0, updates = 0, completes = 0;
    tweens.play(
        x.to(10, 1).SetDelay(0.5).OnStart([&] { ++starts; }).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++completes;
        }));
    tweens.update(0.25);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(x.sets, 0);
    x.value = 2;  // changed during the delay: the tween starts from here
    // The clock is now 0.25 past the delay, so x is 2 + (10 - 2) * 0.25 = 4. Starting from the
    // value at play time would give 2.5.
    tweens.update(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(x.value, 4);
    // This frame reaches 1.5, delay plus duration, so x must be exactly the end value.
    tweens.update(0.75);
    EXPECT_EQ(x.value, 10);
    // A frame after the end must fire nothing again. The two updates counted are the frames ending
    // at 0.75 and 1.5; the one spent in the delay adds none.
    tweens.update(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);

    Property relative{3};
    Property eased;
    // SetRelative makes 10 an offset from the start: 3 + 10 * 0.5 = 8 halfway and 13 at the end.
    tweens.play(relative.to(10, 1).SetRelative());
    tweens.play(engine::tweenFloat(eased.get(), eased.set(), 1, 1));  // eases out unless told otherwise
    tweens.update(0.5);
    EXPECT_FLOAT_EQ(relative.value, 8);
    // OutQuad gives 0.75 at the halfway point, where a linear tween would give 0.5.
    EXPECT_FLOAT_EQ(eased.value, 0.75f);
    tweens.update(0.5);
    EXPECT_EQ(relative.value, 13);
    EXPECT_EQ(eased.value, 1);
}

TEST(Sequence, PlacesAppendJoinInsertIntervalAndCallbacksInTime) {
    TweenManager tweens;
    Property x, y, z;
    Trace trace;
    Tween sequence = Tween::Sequence();
    // The timeline that results: x runs from 0 to 1, y joins it at 0 and ends at 0.5, and the
    // interval moves the end to 1.5, where the callback and the second x tween are placed. Insert
    // and InsertCallback take absolute times; both lie inside the 2.5 seconds, so they do not
    // lengthen the sequence.
    sequence.Append(x.to(10, 1).OnStart(record(trace, "a start")).OnComplete(record(trace, "a done")))
        .Join(y.to(4, 0.5).OnComplete(record(trace, "b done")))
        .AppendInterval(0.5)
        .AppendCallback(record(trace, "callback at 1.5"))
        .Append(x.to(20, 1).OnStart(record(trace, "c start")))
        .Insert(0.25, z.to(1, 0.5).OnStart(record(trace, "d start")).OnComplete(record(trace, "d done")))
        .InsertCallback(2, record(trace, "callback at 2"))
        .OnComplete(record(trace, "sequence done"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.5);
    tweens.play(sequence);

    struct Frame {
        double dt;
        float x, y, z;
        Trace events;
    };
    // Events are expected in the order of their times, even when one frame passes several. The
    // third row goes from 0.75 to 1.75: it passes the end of a at 1 and the callback at 1.5, and
    // leaves c a quarter done, so x is 10 + (20 - 10) * 0.25 = 12.5.
    const Frame frames[] = {
        {0.25, 2.5f, 2, 0, {"a start", "d start"}},
        {0.5, 7.5f, 4, 1, {"b done", "d done"}},
        {1.0, 12.5f, 4, 1, {"a done", "callback at 1.5", "c start"}},  // c starts from where a ended
        {0.75, 20, 4, 1, {"callback at 2", "sequence done"}},
        {1.0, 20, 4, 1, {}},
    };
    for (const Frame& frame : frames) {
        trace.clear();
        tweens.update(frame.dt);
        EXPECT_FLOAT_EQ(x.value, frame.x);
        EXPECT_FLOAT_EQ(y.value, frame.y);
        EXPECT_FLOAT_EQ(z.value, frame.z);
        EXPECT_EQ(trace, frame.events);
    }
}

TEST(Tween, LoopsRestartYoyoAndIncrementalReachTheirValues) {
    struct Case {
        LoopType type;
        int loops;
        double time;
        float expected;
    };
    // With one-second loops from 0 to 10, a time of 1.25 is a quarter into the second loop:
    // Restart gives 2.5, Yoyo runs back from 10 to 7.5, and Incremental adds the finished loop's
    // 10 to make 12.5. A count of -1 is endless; at 7.25 Yoyo is in its eighth loop, which runs
    // backwards. Times past the last loop hold the final value.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.5, 5},
        {LoopType::Restart, 3, 1.25, 2.5},
        {LoopType::Restart, 3, 2.75, 7.5},
        {LoopType::Restart, 3, 5, 10},
        {LoopType::Yoyo, 3, 1.25, 7.5},
        {LoopType::Yoyo, 3, 2.25, 2.5},
        {LoopType::Yoyo, 3, 3, 10},
        {LoopType::Yoyo, 2, 2, 0},
        {LoopType::Incremental, 3, 1.25, 12.5},
        {LoopType::Incremental, 3, 2.5, 25},
        {LoopType::Incremental, 3, 9, 30},
        {LoopType::Restart, -1, 7.25, 2.5},
        {LoopType::Yoyo, -1, 7.25, 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " loops " + std::to_string(c.loops) + " at " +
                     std::to_string(c.time));
        TweenManager tweens;
        Property x;
        const TweenHandle handle = tweens.play(x.to(10, 1).SetLoops(c.loops, c.type));
        // A single update jumps straight to the time, so passing several turns in one frame is
        // tested too.
        tweens.update(c.time);
        EXPECT_FLOAT_EQ(x.value, c.expected);
        // A finite tween is finished as soon as the time equals its loop count, because one loop
        // lasts one second.
        EXPECT_EQ(handle.IsActive(), c.loops < 0 || c.time < c.loops);
    }
}

TEST(Sequence, LoopsReplayItsItemsAndCallbacks) {
    struct Case {
        LoopType type;
        std::vector<float> values;  // after each quarter-second frame
        int callbacks;
    };
    // The fourth value is the turn at 1 second, the eighth the end at 2. Restart shows 0 at the
    // turn but 10 at the end, as no loop follows it.
    const Case cases[] = {
        {LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}, 2},  // the exact turn shows the new loop
        {LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, 2},     // passed on the way back too
        {LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TweenManager tweens;
        Property x;
        int callbacks = 0, completes = 0;
        tweens.play(Tween::Sequence()
                        .Append(x.to(10, 1))
                        .InsertCallback(0.5, [&] { ++callbacks; })
                        .SetLoops(2, c.type)
                        .OnComplete([&] { ++completes; }));
        for (float expected : c.values) {
            tweens.update(0.25);
            EXPECT_FLOAT_EQ(x.value, expected);
        }
        EXPECT_EQ(callbacks, c.callbacks);
        // Completion belongs to the whole run, not to each loop.
        EXPECT_EQ(completes, 1);
    }
}

TEST(Tween, OnCompleteFiresOnceWhetherReachedCompletedOrKilledWithCompletion) {
    TweenManager tweens;
    Property a, b, c, d, endless;
    // One counter per tween, in the order a, b, c, d, endless.
    int completes[5] = {};
    Trace trace;
    tweens.play(a.to(10, 1).OnComplete([&] { ++completes[0]; }));
    const TweenHandle hb = tweens.play(b.to(10, 1).OnComplete([&] { ++completes[1]; }));
    const TweenHandle hc = tweens.play(c.to(10, 1).OnComplete([&] { ++completes[2]; }));
    // Declared ahead of play because the callback captures it by reference; the handle is assigned
    // before update first runs that callback.
    TweenHandle hd;
    hd = tweens.play(d.to(10, 1).OnUpdate([&] { hd.Complete(); }).OnComplete([&] { ++completes[3]; }));
    const TweenHandle he =
        tweens.play(endless.to(10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes[4]; }));

    tweens.update(0.25);
    EXPECT_EQ(d.value, 10);  // completed from inside its own callback
    hb.Complete();
    // The second call must change nothing, so counter 1 stays at one.
    hb.Complete();
    EXPECT_EQ(b.value, 10);
    EXPECT_FALSE(hb.IsActive());
    // A kill without completion leaves counter 2 at zero.
    hc.Kill();
    tweens.update(0.5);
    EXPECT_FLOAT_EQ(c.value, 2.5f);  // killed where it was
    he.Kill(true);                   // endless: the current loop ends
    EXPECT_EQ(endless.value, 10);
    // Two more seconds let a finish and would expose a late or repeated completion of the others.
    for (int i = 0; i < 4; ++i) tweens.update(0.5);
    EXPECT_EQ(a.value, 10);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(completes[i], 1) << i;
    EXPECT_EQ(completes[2], 0);

    Property x, y;
    // Complete comes before any update, so the sequence has to run through its items in order:
    // both tweens reach their ends, and the inner callback fires before the sequence's own.
    tweens
        .play(Tween::Sequence()
                  .Append(x.to(10, 1))
                  .AppendCallback(record(trace, "callback"))
                  .Append(y.to(5, 1))
                  .OnComplete(record(trace, "done")))
        .Complete();
    EXPECT_EQ(x.value, 10);
    EXPECT_EQ(y.value, 5);
    EXPECT_EQ(trace, (Trace{"callback", "done"}));
}

TEST(TweenManager, KillsByTargetAndDropsTweensOfDeadTargetsWithoutTouchingThem) {
    TweenManager tweens;
    // Only the addresses of these matter: they are the keys by which killAll finds tweens.
    int first = 0, second = 0;
    Property a, b, c, untargeted;
    int completedC = 0;
    const TweenHandle hu = tweens.play(untargeted.to(10, 1));
    tweens.play(a.to(10, 1).SetTarget(&first, nullptr));
    tweens.play(b.to(10, 1).SetTarget(&first, nullptr));
    const TweenHandle hc =
        tweens.play(c.to(10, 1).SetTarget(&second, nullptr).OnComplete([&] { ++completedC; }));
    tweens.update(0.5);
    tweens.killAll(&first);
    // A null target is no wildcard: the tween without a target keeps running.
    tweens.killAll(nullptr);
    EXPECT_TRUE(hu.IsActive());
    tweens.update(0.25);
    EXPECT_FLOAT_EQ(a.value, 5);
    EXPECT_FLOAT_EQ(b.value, 5);
    EXPECT_FLOAT_EQ(c.value, 7.5f);
    // With true, the killed tween first jumps to its end and fires OnComplete.
    tweens.killAll(&second, true);
    EXPECT_EQ(c.value, 10);
    EXPECT_EQ(completedC, 1);
    EXPECT_FALSE(hc.IsActive());

    auto owner = std::make_unique<engine::Lifetime>();
    Property d, neverStarted, nestedDead, nestedAlive;
    int gets = 0, completedD = 0;
    tweens.play(d.to(10, 1).SetTarget(owner.get(), owner->life()).OnComplete([&] { ++completedD; }));
    // The comma operator counts a read and returns 0. This tween would start at 1 second, after
    // its owner is gone, so a counted read would mean a dead target had been touched.
    tweens.play(engine::tweenFloat([&] { return ++gets, 0.f; }, neverStarted.set(), 1, 1)
                    .SetDelay(1)
                    .SetTarget(owner.get(), owner->life()));
    int nestedGets = 0;
    tweens.play(
        Tween::Sequence()
            .Append(nestedDead.to(10, 1).SetTarget(owner.get(), owner->life()))
            .Join(nestedAlive.to(10, 1))
            .Insert(0.75, engine::tweenFloat([&] { return ++nestedGets, 0.f; }, neverStarted.set(), 1, 1)
                              .SetTarget(owner.get(), owner->life())));
    tweens.update(0.5);
    const int setsBefore = d.sets;
    // The owner dies with d and the sequence half a second in. Nothing calls killAll, so the next
    // update has to find out through the life that SetTarget was given. That update also passes
    // 0.75, where the inserted tween would have read its start.
    owner.reset();
    tweens.update(1);
    EXPECT_EQ(d.sets, setsBefore);
    EXPECT_EQ(completedD, 0);
    EXPECT_EQ(gets, 0);
    EXPECT_EQ(nestedGets, 0);
    EXPECT_EQ(neverStarted.sets, 0);
    EXPECT_FLOAT_EQ(nestedDead.value, 5);  // the rest of its sequence goes on
    EXPECT_EQ(nestedAlive.value, 10);
}

TEST(TweenManager, CallbacksMayPlayAndKillTweensWhileTheyRun) {
    test::LogCapture log;
    TweenManager tweens;
    Property a, b, c, d, s, failing, survivor;
    TweenHandle ha, hb, hs;
    int aUpdates = 0;
    ha = tweens.play(a.to(10, 1).OnUpdate([&] {
        // In the second frame this kills b before b has moved, then a from inside its own
        // callback.
        if (++aUpdates == 2) {
            hb.Kill();
            ha.Kill();
        }
    }));
    hb = tweens.play(b.to(10, 1));
    TweenHandle hd;
    // c lasts half a second, so it completes in the second frame and plays d while update is still
    // running.
    tweens.play(c.to(10, 0.5).OnComplete([&] { hd = tweens.play(d.to(10, 1)); }));
    // A callback placed before a tween at the same time runs first and kills its own sequence.
    hs = tweens.play(Tween::Sequence().AppendCallback([&] { hs.Kill(); }).Join(s.to(10, 1)));
    // An exception from a setter must end up in the log and must not keep the other tweens from
    // moving.
    tweens.play(Tween(1, [](float) { throw std::runtime_error("setter failed"); }));
    // This throws at 1 second, in the fourth frame. It was played before survivor, whose callback
    // kills everything in that same frame.
    tweens.play(failing.to(10, 1).OnComplete([] { throw std::runtime_error("callback failed"); }));

    tweens.update(0.25);
    EXPECT_FALSE(hs.IsActive());
    EXPECT_EQ(s.sets, 0);
    tweens.update(0.25);
    EXPECT_FLOAT_EQ(a.value, 5);
    EXPECT_FLOAT_EQ(b.value, 2.5f);  // killed before its turn in this frame
    EXPECT_FALSE(ha.IsActive() || hb.IsActive());
    EXPECT_TRUE(hd.IsActive());
    EXPECT_EQ(d.sets, 0);  // played during the update: moves from the next one
    tweens.update(0.25);
    EXPECT_FLOAT_EQ(d.value, 2.5f);

    // The running tween kills itself together with the one it has just played, so none may be left
    // active.
    tweens.play(survivor.to(10, 1).OnUpdate([&] {
        tweens.play(survivor.to(0, 1));
        tweens.killAll();
    }));
    tweens.update(0.25);
    tweens.update(0.25);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Tween", "setter failed"));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Tween", "callback failed"));
}

// The flag is written after the wait, so the caller's variable must outlive the task.
engine::Task waitThenFlag(bool& flag) {
    co_await engine::WaitSeconds{1};
    flag = true;
}

TEST(TweenManager, GlobalTimeScaleSlowsTweensButNotTasksOrTweensThatIgnoreIt) {
    TweenManager tweens;
    engine::TaskScheduler tasks;
    Property scaled, unscaled;
    bool taskDone = false;
    tweens.setTimeScale(0.5f);
    tweens.play(scaled.to(10, 1));
    tweens.play(unscaled.to(10, 1).SetIgnoreTimeScale());
    tasks.start(nullptr, waitThenFlag(taskDone));
    const auto frame = [&] {
        tasks.update(0.25);
        tweens.update(0.25);
    };
    frame();  // the task was started in this frame; its wait counts from the next one
    frame();
    // Two frames are 0.5 seconds, which the scale halves to 0.25 for the first tween.
    EXPECT_FLOAT_EQ(scaled.value, 2.5f);
    EXPECT_FLOAT_EQ(unscaled.value, 5);
    frame();
    frame();
    EXPECT_FLOAT_EQ(scaled.value, 5);
    EXPECT_EQ(unscaled.value, 10);
    // Four frames have passed but three count for the wait, 0.75 of its 1 second, and the fifth
    // completes it. A wait slowed by the tween scale would need eight counted frames.
    EXPECT_FALSE(taskDone);
    frame();
    EXPECT_TRUE(taskDone);
}

TEST(TweenHandle, PausesResumesAndEditsAPlayingTween) {
    TweenManager tweens;
    Property x;
    int completes = 0;
    const TweenHandle handle = tweens.play(engine::tweenFloat(x.get(), x.set(), 10, 1));
    // These edits arrive after play but before the first update. At 0.75 the tween is 0.25 past
    // its new delay: Linear gives 2.5, the default curve would give 4.375.
    handle.SetEase(Ease::Linear).SetDelay(0.5).OnComplete([&] { ++completes; });
    tweens.update(0.75);
    EXPECT_FLOAT_EQ(x.value, 2.5f);
    handle.Pause();
    EXPECT_TRUE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
    // Paused time is dropped, not made up later: after Play, 0.25 more seconds take x from 2.5 to
    // 5.
    tweens.update(5);
    EXPECT_FLOAT_EQ(x.value, 2.5f);
    handle.Play();
    tweens.update(0.25);
    EXPECT_FLOAT_EQ(x.value, 5);
    tweens.update(0.5);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(handle.IsPlaying());
    // Play must not revive a finished tween.
    handle.Play();
    handle.SetDelay(3);  // ignored once finished
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(TweenHandle().IsActive());
}

// The integer members force in-between values to be rounded.
struct GridPosition {
    int x = 0, y = 0;
};
struct Angle {
    double degrees = 0;
};

}  // namespace

// A specialization must stand in a namespace that encloses its template, so the unnamed namespace
// is closed and reopened around it. It must also come before the first use with Angle.
template <>
struct engine::TweenBlend<Angle> {
    static Angle lerp(Angle a, Angle b, float t) {
        return {TweenBlend<double>::lerp(a.degrees, b.degrees, t)};
    }
    // SetRelative needs this to find the end from the start: 10 + 90 = 100, which puts the halfway
    // value at 55.
    static Angle add(Angle a, Angle b) { return {a.degrees + b.degrees}; }
};

namespace {

TEST(TweenValue, TweensVectorsColoursAndOwnTypesToExactEndValues) {
    TweenManager tweens;
    engine::Vec2 position{0.1f, 0.2f};
    engine::Color color{1, 1, 1, 0.3f};
    GridPosition cell{0, 0};
    Angle angle{10};
    tweens.play(
        engine::tweenVec2([&] { return position; }, [&](engine::Vec2 p) { position = p; }, {0.7f, 0.9f}, 1)
            .SetEase(Ease::Linear));
    tweens.play(
        engine::tweenColor([&] { return color; }, [&](engine::Color c) { color = c; }, {0, 0.5f, 1, 0.9f}, 1)
            .SetEase(Ease::Linear));
    tweens.play(
        engine::tweenVec2<GridPosition>([&] { return cell; }, [&](GridPosition p) { cell = p; }, {3, -5}, 1)
            .SetEase(Ease::Linear));
    tweens.play(engine::tweenValue<Angle>([&] { return angle; }, [&](Angle a) { angle = a; }, {90}, 1)
                    .SetEase(Ease::Linear)
                    .SetRelative());
    tweens.update(0.5);
    EXPECT_FLOAT_EQ(position.x, 0.4f);
    EXPECT_FLOAT_EQ(color.a, 0.6f);
    EXPECT_EQ(cell.x, 2);  // 1.5 rounds away from zero
    EXPECT_EQ(cell.y, -3);
    EXPECT_DOUBLE_EQ(angle.degrees, 55);
    tweens.update(0.5);
    // Compared exactly, because start plus difference can miss the end by a rounding step in
    // float; the last update has to deliver the end value itself.
    EXPECT_EQ(position, (engine::Vec2{0.7f, 0.9f}));
    EXPECT_EQ(color, (engine::Color{0, 0.5f, 1, 0.9f}));
    EXPECT_EQ(cell.x, 3);
    EXPECT_EQ(cell.y, -5);
    EXPECT_DOUBLE_EQ(angle.degrees, 100);
}

}  // namespace
