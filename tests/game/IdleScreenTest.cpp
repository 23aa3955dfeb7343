// The shipped game left alone: once the home's (and the board's) animations have ended, frames
// keep running but none is drawn, and the picture read back is still the screen.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/HeadlessApp.h"

namespace {

using testing_support::HeadlessApp;

std::string sceneOf(HeadlessApp& app) {
    return app.engine().scenes().activeSceneName();
}

// Frames until the scene is up, the loads it started finished on the way (as the program does
// in wall time while frames pass).
bool reach(HeadlessApp& app, const std::string& scene) {
    return app.runUntil(
        [&] {
            app.finishLoads();
            return sceneOf(app) == scene;
        },
        30);
}

// Frames drawn in `seconds` of frames.
long long drawnIn(HeadlessApp& app, double seconds) {
    long long before = app.engine().renderer().framesFinished();
    app.runFor(seconds);
    return app.engine().renderer().framesFinished() - before;
}

TEST(IdleScreenTest, TheStillHomeAndTheUntouchedBoardDrawNoFrames) {
    testing_support::HeadlessOptions options;
    options.pixels = true;
    HeadlessApp app(options);
    app.engine().scenes().LoadScene("Splash");  // as the program starts
    ASSERT_TRUE(reach(app, "Start2")) << sceneOf(app);
    app.runFor(5);  // the entrance animations
    EXPECT_EQ(drawnIn(app, 3), 0);
    auto still = app.engine().renderer().readBack();
    ASSERT_TRUE(still);

    engine::GameObject* play = app.find("Canvas/PlayBtn");
    ASSERT_TRUE(play);
    app.tap(*HeadlessApp::screenCenterOf(*play));
    EXPECT_GT(drawnIn(app, 0.5), 0);  // the press and the curtain
    ASSERT_TRUE(reach(app, "Game2")) << sceneOf(app);
    app.runFor(5);
    EXPECT_EQ(drawnIn(app, 3), 0);
    auto board = app.engine().renderer().readBack();
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->pixels == still->pixels);
}

}  // namespace
