/*
 * Steps a TaskScheduler by hand and checks in which update each part of a coroutine runs, in what
 * order tasks resume and when their frames are freed. start() runs a task up to its first wait,
 * and later steps happen inside update(). The first update after a start from the test body stands
 * for the frame the task began in and resumes nothing, so expected results lag by one update. The
 * coroutines report through references to the test's locals, which must stay alive as long as the
 * coroutine can run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/TaskScheduler.h"
#include "tests/engine/LogCapture.h"

namespace {

using engine::NextFrame;
using engine::Task;
using engine::TaskHandle;
using engine::TaskScheduler;
using engine::WaitSeconds;
using engine::WaitUntil;
using Trace = std::vector<std::string>;

// Frame time for the tests that count updates; their waits do not depend on its size.
constexpr double kFrame = 1.0 / 60;

// The name is taken by value so that the coroutine frame holds its own copy after the caller's
// temporary is gone. The trace is a reference, so the test sees each entry. With frames = 2 it
// writes 0, 1 and 2 across two waits.
Task countFrames(Trace& trace, std::string name, int frames) {
    trace.push_back(name + "0");
    for (int i = 1; i <= frames; ++i) {
        co_await NextFrame{};
        trace.push_back(name + std::to_string(i));
    }
}

// Sets a flag when the coroutine frame holding it is destroyed.
struct Probe {
    bool* destroyed;
    // Runs both when a coroutine finishes and when it is destroyed while suspended, so the flag
    // shows that the frame was really freed.
    ~Probe() { *destroyed = true; }
};

// Has no end of its own, so the flag can be set only when something outside destroys the frame.
// The step is counted before the wait, which makes steps 1 as soon as start() returns.
Task loopWithProbe(bool& destroyed, int& steps) {
    Probe probe{&destroyed};
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

// The awaited task is a temporary kept in the outer frame for as long as the wait lasts, so
// destroying the outer frame has to free the inner one too.
Task nestedLoopWithProbe(bool& outerDestroyed, bool& innerDestroyed, int& steps) {
    Probe probe{&outerDestroyed};
    co_await loopWithProbe(innerDestroyed, steps);
}

TEST(TaskScheduler, FirstStepRunsInsideStartAndNextFrameWaitsForTheFollowingFrame) {
    TaskScheduler scheduler;
    Trace trace;
    const TaskHandle handle = scheduler.start(nullptr, countFrames(trace, "a", 2));
    EXPECT_EQ(trace, Trace{"a0"});
    EXPECT_TRUE(handle.running());

    scheduler.update(kFrame);  // the frame the task was started in
    EXPECT_EQ(trace, Trace{"a0"});
    scheduler.update(kFrame);
    EXPECT_EQ(trace, (Trace{"a0", "a1"}));
    scheduler.update(kFrame);
    EXPECT_EQ(trace, (Trace{"a0", "a1", "a2"}));
    EXPECT_FALSE(handle.running());
}

// Starts a task from inside a running step, so the scheduler's list of tasks grows while update()
// is working through it.
Task waitSecondsThen(Trace& trace, double seconds, TaskScheduler& scheduler) {
    co_await WaitSeconds{seconds};
    trace.push_back("A");
    scheduler.start(nullptr, countFrames(trace, "D", 1));
}

Task twoFramesThen(Trace& trace) {
    co_await NextFrame{};
    co_await NextFrame{};
    trace.push_back("B");
}

// The condition reads the test's flag by reference, so a change between updates is seen at the
// next check.
Task untilThen(Trace& trace, const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    trace.push_back("C");
}

TEST(TaskScheduler, TasksWakingTogetherResumeInStartOrderAndNewTasksWaitForTheNextUpdate) {
    TaskScheduler scheduler;
    Trace trace;
    bool flag = false;
    // The start order is C, A, B, and all three become ready in the third update. For A the first
    // update's time is not counted, so 0.01 + 0.01 reaches 0.02 there; B uses its two waits in
    // updates two and three.
    scheduler.start(nullptr, untilThen(trace, flag));
    scheduler.start(nullptr, waitSecondsThen(trace, 0.02, scheduler));
    scheduler.start(nullptr, twoFramesThen(trace));

    scheduler.update(0.01);
    scheduler.update(0.01);
    EXPECT_TRUE(trace.empty());
    flag = true;
    scheduler.update(0.01);
    // D was started by A during the update: its first step ran at once, its next one waits.
    EXPECT_EQ(trace, (Trace{"C", "A", "D0", "B"}));
    scheduler.update(0.01);
    EXPECT_EQ(trace, (Trace{"C", "A", "D0", "B", "D1"}));
}

// The frame number is read through the reference when the task resumes, not when it starts. A task
// that does not resume leaves the test's -1 in place.
Task waitThenRecord(double seconds, int& resumedAt, const int& frame) {
    co_await WaitSeconds{seconds};
    resumedAt = frame;
}

TEST(TaskScheduler, WaitSecondsResumesOnTheFirstFrameWhoseSummedTimeReachesTheWait) {
    struct Case {
        double seconds;
        std::vector<double> frames;  // frame times after the one the wait began in
        int resumedAt;               // 1-based frame that resumes the task
    };
    // In the first case the scheduler must accept a sum that misses 1 by rounding only. In the
    // fourth, 0.1 + 0 + 0.1 + 0.04 = 0.24 is still short and the fifth frame brings it to 0.25. In
    // the fifth, one long frame of 5 seconds ends a wait of 2.
    const Case cases[] = {
        {1.0, {0.3, 0.3, 0.3, 0.1, 0.3}, 4},  // the sum falls a hair short of 1 in floating point
        {1.0, {0.6, 0.3, 0.2}, 3},
        {0.5, {0.5}, 1},
        {0.25, {0.1, 0.0, 0.1, 0.04, 0.01, 0.2}, 5},
        {2.0, {0.016, 5.0, 0.1}, 2},
        {0.0, {0.2, 0.2}, 1},  // never within the frame the wait began in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        TaskScheduler scheduler;
        int frame = 0;
        int resumedAt = -1;
        scheduler.start(nullptr, waitThenRecord(c.seconds, resumedAt, frame));
        // 0.7 exceeds several of the waits, so counting it would resume those tasks while frame is
        // still 0.
        scheduler.update(0.7);  // the starting frame's own time does not count
        for (double dt : c.frames) {
            ++frame;
            scheduler.update(dt);
        }
        EXPECT_EQ(resumedAt, c.resumedAt);
    }
}

// Awaiting an operation asks for no more than isDone(). The test sets done by hand to choose the
// update in which the wait ends.
struct FakeOperation {
    bool done = false;
    bool isDone() const { return done; }
};

Task awaitConditions(Trace& trace, int& checks, const bool& ready, FakeOperation& op,
                     std::shared_ptr<FakeOperation> shared) {
    co_await WaitUntil{[&] {
        ++checks;
        return ready;
    }};
    trace.push_back("until");
    // A condition that holds at its first check does not suspend the task, so "already true" lands
    // in the same update as "until".
    co_await WaitUntil{[] { return true; }};
    trace.push_back("already true");
    co_await op;
    trace.push_back("operation");
    co_await shared;
    trace.push_back("shared operation");
    // A null operation counts as finished, so the task runs on to its end without another update.
    co_await std::shared_ptr<FakeOperation>();
    trace.push_back("null operation");
}

TEST(TaskScheduler, WaitUntilIsCheckedOncePerFrameAndOperationsArePolledTheSameWay) {
    TaskScheduler scheduler;
    Trace trace;
    int checks = 0;
    bool ready = false;
    FakeOperation op;
    auto shared = std::make_shared<FakeOperation>();
    const TaskHandle handle = scheduler.start(nullptr, awaitConditions(trace, checks, ready, op, shared));
    EXPECT_EQ(checks, 1);  // checked as the wait begins
    scheduler.update(kFrame);
    EXPECT_EQ(checks, 1);
    // The starting frame's update makes no check; these two make one each, taking the count from 1
    // to 3.
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(trace.empty());

    ready = true;
    scheduler.update(kFrame);
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(trace, (Trace{"until", "already true"}));

    // The wait on op began in the previous update. This one polls it while it is still unfinished,
    // so nothing is added to the trace.
    scheduler.update(kFrame);
    op.done = true;
    scheduler.update(kFrame);
    EXPECT_EQ(trace.back(), "operation");
    // After the reset the coroutine's copy is the sole owner, so this raw pointer stays valid only
    // until the task ends and must not be used after that.
    FakeOperation* kept = shared.get();
    shared.reset();  // the task keeps the operation alive while it waits on it
    scheduler.update(kFrame);
    EXPECT_EQ(trace.back(), "operation");
    kept->done = true;
    scheduler.update(kFrame);
    EXPECT_EQ(trace, (Trace{"until", "already true", "operation", "shared operation", "null operation"}));
    EXPECT_FALSE(handle.running());
}

Task inner(Trace& trace, std::string name) {
    trace.push_back(name + " begins");
    co_await NextFrame{};
    trace.push_back(name + " ends");
}

Task wrapper(Trace& trace) {
    co_await inner(trace, "deep");
    trace.push_back("wrapper ends");
}

// Waits once before throwing, so the exception arises during an update and has to travel from the
// inner task into the one awaiting it.
Task failing() {
    co_await NextFrame{};
    throw std::runtime_error("inner failed");
}

Task outer(Trace& trace) {
    trace.push_back("outer begins");
    co_await inner(trace, "first");
    trace.push_back("after first");
    // Awaits a named task, where the call above awaits a temporary; both forms must behave alike.
    Task second = inner(trace, "second");
    co_await second;
    trace.push_back("after second");
    try {
        co_await failing();
    } catch (const std::runtime_error& e) {
        trace.push_back(std::string("caught ") + e.what());
    }
    co_await wrapper(trace);
    trace.push_back("outer ends");
}

TEST(TaskScheduler, AwaitedTaskStartsAtOnceAndTheOuterGoesOnInTheFrameItEnds) {
    TaskScheduler scheduler;
    Trace trace;
    const TaskHandle handle = scheduler.start(nullptr, outer(trace));
    // Entry 0 is the trace after start() and entry n the trace after update n. Entry 1 repeats
    // entry 0 because that update belongs to the starting frame. In the last one the end of the
    // innermost task carries through the wrapper and the outer task in a single update.
    const std::vector<Trace> afterEachFrame = {
        {"outer begins", "first begins"},
        {"outer begins", "first begins"},
        {"outer begins", "first begins", "first ends", "after first", "second begins"},
        {"outer begins", "first begins", "first ends", "after first", "second begins", "second ends",
         "after second"},
        {"outer begins", "first begins", "first ends", "after first", "second begins", "second ends",
         "after second", "caught inner failed", "deep begins"},
        {"outer begins", "first begins", "first ends", "after first", "second begins", "second ends",
         "after second", "caught inner failed", "deep begins", "deep ends", "wrapper ends", "outer ends"},
    };
    EXPECT_EQ(trace, afterEachFrame[0]);
    for (std::size_t frame = 1; frame < afterEachFrame.size(); ++frame) {
        scheduler.update(kFrame);
        EXPECT_EQ(trace, afterEachFrame[frame]) << "frame " << frame;
    }
    EXPECT_FALSE(handle.running());
}

// The handle is taken by reference because the test assigns it only after start() returns. The
// first wait must therefore come before self is used.
Task stopsItself(const TaskHandle& self, bool& destroyed, Trace& trace) {
    Probe probe{&destroyed};
    co_await NextFrame{};
    // Stopping the task that is running does not cut its step short. It goes on to the next wait,
    // and the frame is destroyed there instead of being resumed.
    self.stop();
    trace.push_back("rest of the step");
    co_await NextFrame{};
    trace.push_back("never");
}

TEST(TaskScheduler, StoppedTasksAndTasksOfDeadOwnersAreFreedWithoutResuming) {
    TaskScheduler scheduler;
    auto owner = std::make_unique<engine::Lifetime>();
    auto other = std::make_unique<engine::Lifetime>();

    bool ownerTaskGone = false, otherTaskGone = false;
    int ownerSteps = 0, otherSteps = 0;
    const TaskHandle ownerTask = scheduler.start(owner->life(), loopWithProbe(ownerTaskGone, ownerSteps));
    const TaskHandle otherTask = scheduler.start(other->life(), loopWithProbe(otherTaskGone, otherSteps));
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    // One step ran inside start(), none in the first update and one in the second.
    EXPECT_EQ(ownerSteps, 2);

    owner.reset();
    // The handle reports the end as soon as the owner dies, before any update; the frame is
    // checked only after the next one.
    EXPECT_FALSE(ownerTask.running());
    scheduler.update(kFrame);
    EXPECT_EQ(ownerSteps, 2);
    EXPECT_TRUE(ownerTaskGone);
    EXPECT_EQ(otherSteps, 3);

    bool outerGone = false, innerGone = false;
    int nestedSteps = 0;
    const TaskHandle nested =
        scheduler.start(other->life(), nestedLoopWithProbe(outerGone, innerGone, nestedSteps));
    // Stopping a suspended task frees both nested frames at once, with no update in between.
    nested.stop();
    EXPECT_TRUE(outerGone && innerGone);
    EXPECT_FALSE(nested.running());

    scheduler.stopAll(other->life());
    EXPECT_TRUE(otherTaskGone);
    EXPECT_FALSE(otherTask.running());

    bool selfGone = false;
    Trace trace;
    TaskHandle self;
    self = scheduler.start(nullptr, stopsItself(self, selfGone, trace));
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_TRUE(selfGone);
    EXPECT_EQ(trace, Trace{"rest of the step"});
    // One more update shows that the stopped task does not come back to write "never".
    scheduler.update(kFrame);
    EXPECT_EQ(trace, Trace{"rest of the step"});

    auto dead = std::make_unique<engine::Lifetime>();
    const engine::LifeRef deadLife = dead->life();
    dead.reset();
    Trace deadTrace;
    // With a dead owner not even the first step runs, so "x0" is missing from the trace.
    EXPECT_FALSE(scheduler.start(deadLife, countFrames(deadTrace, "x", 1)).running());
    EXPECT_TRUE(deadTrace.empty());
}

Task throwsOnSecondStep() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

// The first check happens inside start() and returns false. The second throws while the scheduler
// polls the condition, a different path from an exception thrown in the coroutine's own code.
Task conditionThrowsLater(int& calls) {
    co_await WaitUntil{[&calls] {
        if (++calls > 1) throw std::logic_error("bad condition");
        return false;
    }};
}

TEST(TaskScheduler, AnExceptionIsLoggedAndEndsOnlyItsOwnTask) {
    test::LogCapture log;
    TaskScheduler scheduler;
    Trace trace;
    int calls = 0;
    const TaskHandle throwing = scheduler.start(nullptr, throwsOnSecondStep());
    const TaskHandle badCondition = scheduler.start(nullptr, conditionThrowsLater(calls));
    // Started last, so it comes after both failing tasks in each update and shows that their
    // exceptions do not stop the round.
    const TaskHandle healthy = scheduler.start(nullptr, countFrames(trace, "h", 3));
    // One update for the starting frame and three for the healthy task's steps.
    for (int i = 0; i < 4; ++i) scheduler.update(kFrame);

    EXPECT_FALSE(throwing.running());
    EXPECT_FALSE(badCondition.running());
    // The condition is not called again once it has thrown, though updates go on.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(trace, (Trace{"h0", "h1", "h2", "h3"}));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Task", "boom"));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Task", "bad condition"));
    (void)healthy;
}

}  // namespace
