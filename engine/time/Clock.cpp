/*
 * Reads frame time off a steady clock and wall-clock dates off the system clock, unless two shared
 * atomics override the date.
 */
#include "engine/time/Clock.h"

#include <atomic>

namespace engine {
namespace {
// Zero means "not set": use the system clock.
std::atomic<long long> fixedTicks{0};
std::atomic<bool> fixed{false};
}  // namespace

double SteadyFrameClock::seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

Clock::time_point Clock::now() {
    if (fixed.load(std::memory_order_acquire))
        return time_point(std::chrono::system_clock::duration(fixedTicks.load(std::memory_order_acquire)));
    return std::chrono::system_clock::now();
}

void Clock::set(time_point t) {
    // The ticks go first: a reader that sees the flag raised then also sees them.
    fixedTicks.store(t.time_since_epoch().count(), std::memory_order_release);
    fixed.store(true, std::memory_order_release);
}

// On an unset clock this also freezes it, at the system time plus `d`.
void Clock::advance(std::chrono::system_clock::duration d) { set(now() + d); }

void Clock::reset() { fixed.store(false, std::memory_order_release); }

}  // namespace engine
