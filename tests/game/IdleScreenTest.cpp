// The shipped game left alone: once the home's entrance animations have ended, frames keep
// running but none is drawn, and the picture read back is still the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "tests/support/HeadlessApp.h"

namespace {

using testing_support::HeadlessApp;

std::string sceneOf(HeadlessApp& app) {
    return app.engine().scenes().activeSceneName();
}

// Frames until the scene is up. The start-up reads and parses content on workers, which take
// wall time rather than frames: between frames the test waits for them, as the program does.
bool reach(HeadlessApp& app, const std::string& scene) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (sceneOf(app) != scene && std::chrono::steady_clock::now() < giveUp) {
        app.finishLoads();
        app.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return sceneOf(app) == scene;
}

// Frames drawn in `seconds` of frames.
long long drawnIn(HeadlessApp& app, double seconds) {
    long long before = app.engine().renderer().framesFinished();
    app.runFor(seconds);
    return app.engine().renderer().framesFinished() - before;
}

TEST(IdleScreenTest, TheStillHomeDrawsNoFrames) {
    testing_support::HeadlessOptions options;
    options.pixels = true;
    HeadlessApp app(options);
    app.engine().scenes().LoadScene("Splash");  // as the program starts
    ASSERT_TRUE(reach(app, "Start2")) << sceneOf(app);
    app.runFor(5);  // the entrance animations
    EXPECT_EQ(drawnIn(app, 3), 0);
    auto still = app.engine().renderer().readBack();
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->pixels.empty());
}

}  // namespace
