#pragma once
// Two clocks: the frame clock that advances Time (real in the game, manual in tests), and the
// wall clock that gives dates (system time in the game, set by tests).
#include <chrono>
#include <memory>

namespace engine {

// Seconds elapsed since some fixed start; the engine reads it once per frame.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double seconds() = 0;
};

class SteadyFrameClock : public FrameClock {
public:
    double seconds() override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Tests advance this by hand, usually one frame at a time.
class ManualFrameClock : public FrameClock {
public:
    double seconds() override { return now_; }
    void advance(double dt) { now_ += dt; }

private:
    double now_ = 0;
};

// Wall-clock time for dates. Clock::now() is the system time unless a test has set it.
class Clock {
public:
    using time_point = std::chrono::system_clock::time_point;
    static time_point now();
    // Fixes the wall clock to `t`; it then moves only when set or advanced again.
    static void set(time_point t);
    static void advance(std::chrono::system_clock::duration d);
    // Back to the system time.
    static void reset();
};

}  // namespace engine
