// The shipped game left alone: once the home's entrance animations have ended, frames keep
// running but none is drawn, and the picture read back is still the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/WaitForWork.h"

namespace {

using testing_support::HeadlessApp;

std::string sceneOf(HeadlessApp& app) {
    return app.engine().scenes().activeSceneName();
}

// Frames until the scene is up; the start-up's reads and parses run on workers, waited for in
// wall time between frames as the program's frames would.
bool reach(HeadlessApp& app, const std::string& scene) {
    return testing_support::framesUntilWorkDone(
        app.engine(), [&] { return sceneOf(app) == scene; }, [&] { app.step(); }, 60);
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
