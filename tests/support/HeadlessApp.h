#pragma once
// The game loop without a window, for tests: a manual clock advanced frame by frame, touches
// and the back key injected at screen positions, a temporary data folder, fake platform
// services, and the null renderer (or the soft renderer when pixels are needed).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Services.h"
#include "tests/support/TempDir.h"

namespace testing_support {

struct HeadlessOptions {
    // Render with the soft renderer instead of the null renderer.
    bool pixels = false;
    // Asset folders; empty means the game's own assets (and generated content).
    std::vector<std::filesystem::path> assetRoots;
    // key=value settings on top of assets/settings.json.
    std::vector<std::string> settings;
    // Register the game's components (off for engine-only tests).
    bool gameComponents = true;
    // Changes the platform fakes before the game is attached to them (another ad SDK, say).
    std::function<void(platform::Services&)> services;
    // The data folder; empty means a fresh one inside the app's temporary folder.
    std::filesystem::path dataDir;
};

class HeadlessApp {
public:
    explicit HeadlessApp(HeadlessOptions options = {});
    ~HeadlessApp();

    engine::Engine& engine() { return *engine_; }
    platform::Services& services() { return *services_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    engine::ManualFrameClock& clock() { return *clock_; }

    // Advances the clock by dt and runs one frame; `frames` repeats it.
    void step(int frames = 1, double dt = 1.0 / 60);
    // Runs frames until `done` holds or `seconds` of frame time have passed; true when it held.
    template <class F>
    bool runUntil(F done, double seconds = 10, double dt = 1.0 / 60) {
        for (double t = 0; t < seconds; t += dt) {
            if (done()) return true;
            step(1, dt);
        }
        return done();
    }
    void runFor(double seconds, double dt = 1.0 / 60) {
        runUntil([] { return false; }, seconds, dt);
    }
    // Runs frames with the clock standing until no background load is pending (for at most
    // `wallSeconds` of real time), so frame-time checks never depend on how fast files are read.
    bool finishLoads(double wallSeconds = 30);
    // Steps frames until the ad SDK has started (its start-up ends on a thread of its own, so a
    // slow machine sees the ads of a screen later than a fast one); false after `wallSeconds`.
    bool waitForAdStartUp(double wallSeconds = 30);

    // Touches by screen position (pixels, origin top-left). Each call takes effect on the next frame.
    void press(engine::Vec2 at, int finger = 0);
    void move(engine::Vec2 to, int finger = 0);
    void release(engine::Vec2 at, int finger = 0);
    // Press and release on the same spot, one frame apart.
    void tap(engine::Vec2 at);
    void back();

    // Screen centre of an object's rect, for tapping it.
    static std::optional<engine::Vec2> screenCenterOf(engine::GameObject& object);
    engine::GameObject* find(std::string_view nameOrPath) const { return engine_->Find(nameOrPath); }

    // Restarts the engine on the same data folder (a new process, as far as the game can tell).
    void restart();

private:
    void start();

    HeadlessOptions options_;
    TempDir dir_;
    std::filesystem::path dataDir_;
    std::shared_ptr<engine::ManualFrameClock> clock_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
