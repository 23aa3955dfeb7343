#pragma once
// A headless engine on a manual frame clock, a preference store in a fresh folder, the game
// context pointing at both, and recording hooks. Puts the process-wide game state back after
// each test.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Clock.h"
#include "game/core/state/Hooks.h"
#include "game/core/state/PrefsCommitter.h"
#include "game/core/util/DateTime.h"
#include "tests/support/TempDir.h"

namespace game_testing {

struct RecordingAnalytics : AnalyticsHooks {
    std::vector<std::string> events;  // "name" or "name param=value"
    int loginDays = 0;
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        events.push_back(std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
    }
    void LogPlayerLoginDays() override { ++loginDays; }
};

struct FakeDevice : DeviceHooks {
    std::string country = "de";
    std::string NetworkCountryCode() const override { return country; }
};

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // One frame after `dt` seconds of frame time.
    void frame(double dt = 1.0 / 60);
    // Fixes the wall clock to this local time.
    static void setNow(const DateTime& t) { engine::Clock::set(t.ToTimePoint()); }
    // A second store on the same file sees only what was committed.
    std::unique_ptr<engine::Prefs> reopenPrefs() const;
    // Writes a scene with no objects under this name.
    void addEmptyScene(const std::string& name) const;

    testing_support::TempDir dir;
    std::shared_ptr<engine::ManualFrameClock> clock = std::make_shared<engine::ManualFrameClock>();
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<PrefsCommitter> committer;
    RecordingAnalytics analytics;
    FakeDevice device;
};

}  // namespace game_testing
