#pragma once
// An engine with nothing in it: no assets but a fresh folder, no rendering, a manual clock.
// For engine tests that build their scenes in code or from in-memory templates.
#include <memory>

#include "engine/Engine.h"
#include "tests/support/TempDir.h"

namespace testing_support {

struct BareEngine {
    TempDir dir;
    std::shared_ptr<engine::ManualFrameClock> clock = std::make_shared<engine::ManualFrameClock>();
    std::unique_ptr<engine::Engine> eng;

    BareEngine() {
        engine::EngineOptions options;
        options.assetRoots = {dir.path()};
        options.dataDir = dir / "data";
        options.clock = clock;
        options.renderFrames = false;
        eng = std::make_unique<engine::Engine>(std::move(options));
    }
    // One frame, 1/60 s after the previous one.
    void frame(double dt = 1.0 / 60) {
        clock->advance(dt);
        eng->frame();
    }
};

}  // namespace testing_support
