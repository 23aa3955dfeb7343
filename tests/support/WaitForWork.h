#pragma once
// Waiting for background work in tests. A frame count says nothing about how fast a worker
// thread runs (a Release build on a loaded machine runs hundreds of frames before one file is
// read), so these wait in wall time for the engine's workers between frames.
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"

namespace testing_support {

// Runs `frame` until `done` holds, letting the engine's background workers finish in between;
// false when `wallSeconds` of real time pass first.
template <class Done, class Frame>
bool framesUntilWorkDone(engine::Engine& eng, Done done, Frame frame, double wallSeconds = 30) {
    using clock = std::chrono::steady_clock;
    const auto until = clock::now() + std::chrono::duration_cast<clock::duration>(
                                          std::chrono::duration<double>(wallSeconds));
    while (!done()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - clock::now());
        if (left.count() <= 0) return false;
        eng.resources().waitForWorkers(std::min(left, std::chrono::milliseconds(50)));
        frame();
    }
    return true;
}

// Runs frames until `done` holds, for at most `seconds` of frame time. While `busy` holds (work
// off the main thread or a download) the clock stands and the work gets wall time, so frame-time
// limits never depend on the machine's speed; `step(dt)` runs one frame. At most a minute of real
// time in all.
template <class Done, class Busy, class Step>
bool framesUntilDone(Done done, Busy busy, Step step, double seconds) {
    using clock = std::chrono::steady_clock;
    const auto guard = clock::now() + std::chrono::seconds(60);
    for (double t = 0; t < seconds && clock::now() < guard;) {
        if (done()) return true;
        if (busy()) {
            step(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        step(1.0 / 60);
        t += 1.0 / 60;
    }
    return done();
}

}  // namespace testing_support
