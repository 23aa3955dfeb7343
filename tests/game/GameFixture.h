#pragma once
// A headless engine on a manual frame clock, a preference store in a fresh folder, the game
// context pointing at both, and the game's services with recording analytics. Puts the
// process-wide game state back after each test.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Clock.h"
#include "game/GameServices.h"
#include "game/core/util/DateTime.h"
#include "tests/game/FakeServices.h"
#include "tests/support/TempDir.h"

namespace game_testing {

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;
    void startEngine();

    // One frame after `dt` seconds of frame time.
    void frame(double dt = 1.0 / 60);
    // Fixes the wall clock to this local time.
    static void setNow(const DateTime& t) { engine::Clock::set(t.ToTimePoint()); }
    // A second store on the same file sees only what was committed.
    std::unique_ptr<engine::Prefs> reopenPrefs() const;
    // Writes a scene with no objects under this name.
    void addEmptyScene(const std::string& name) const;
    // Ends this run and starts the next one on the same data folder (preferences committed).
    void restart();

    testing_support::TempDir dir;
    std::shared_ptr<engine::ManualFrameClock> clock = std::make_shared<engine::ManualFrameClock>();
    std::unique_ptr<engine::Engine> eng;
    engine::Prefs* prefs = nullptr;  // the engine's own store
    GameServices gameServices;
    RecordingAnalytics& analytics = gameServices.analytics.provide(std::make_unique<RecordingAnalytics>());
};

}  // namespace game_testing
