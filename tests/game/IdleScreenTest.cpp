// The shipped game left alone: once the home's entrance animations and its welcome gift are over,
// frames keep running but none is drawn, and the picture read back is still the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "game/core/ui/tanchuang.h"
#include "game/meta/rewards/giftPanl.h"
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
    // A first start greets with the welcome gift; the player takes it and the home is left alone.
    app.runFor(1);
    auto* gift = dynamic_cast<giftPanl*>(tanchuang::nowPopup());
    ASSERT_NE(gift, nullptr) << "no welcome gift";
    app.tap(*HeadlessApp::screenCenterOf(gift->giftiamge->gameObject()));
    ASSERT_TRUE(app.runUntil([] { return !tanchuang::nowPopup(); }, 4)) << "the gift stayed open";
    app.runFor(8);  // the entrance animations and the gift's coins
    EXPECT_EQ(drawnIn(app, 3), 0);
    auto still = app.engine().renderer().readBack();
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->pixels.empty());
}

}  // namespace
