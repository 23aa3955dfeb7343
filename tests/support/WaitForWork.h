#pragma once
// Waiting for background work in tests. A frame count says nothing about how fast a worker
// thread runs (a Release build on a loaded machine runs hundreds of frames before one file is
// read), so these wait in wall time for the engine's workers between frames.
#include <algorithm>
#include <chrono>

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

}  // namespace testing_support
