// A full-screen ad of the simulated SDKs, as a player meets it in the game: it covers the
// screen, sends the game to the background, counts a video down, and goes with its close
// button; the video pays only when watched to its end.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Text.h"
#include "game/ads/AD.h"
#include "game/ads/SimulatedAdPanel.h"
#include "platform/ads/MediationAdsSimulator.h"
#include "platform/ads/MobileAdsSimulator.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/WaitForWork.h"

namespace {

testing_support::HeadlessOptions simulatedAds() {
    testing_support::HeadlessOptions options;
    options.pixels = true;
    options.services = [](platform::Services& s) {
        platform::AdSimulatorSettings fast;
        fast.loadDelaySeconds = 0.01;
        s.adScreen = std::make_shared<platform::AdScreenRelay>();
        s.mediationAds = std::make_unique<platform::MediationAdsSimulator>(fast, s.adScreen);
        s.mobileAds = std::make_unique<platform::MobileAdsSimulator>(fast, s.adScreen);
    };
    return options;
}

class SimulatedAdTest : public ::testing::Test {
protected:
    // Steps frames until `done`, waiting in wall time for the simulator's thread.
    template <class F>
    bool until(F done) {
        return testing_support::framesUntilWorkDone(
            app.engine(), done, [&] { app.step(); }, 20);
    }
    SimulatedAdPanel* panel() {
        engine::GameObject* root = app.engine().Find("SimulatedAd");
        return root ? root->GetComponent<SimulatedAdPanel>() : nullptr;
    }
    std::string countdown() {
        engine::GameObject* text = app.engine().Find("SimulatedAd/Ad/Countdown");
        return text ? text->GetComponent<engine::Text>()->text : "";
    }
    // A reward video shown through the facade, as a panel's video button does.
    void showVideo(bool& paid) {
        ASSERT_NE(ad, nullptr);
        ASSERT_TRUE(until([&] {
            ad->Cache();
            return ad->HasRewardAd();
        })) << "no reward video loaded";
        ad->TryShowRewardAd([&paid] { paid = true; });
        ASSERT_TRUE(until([&] { return panel() && panel()->Showing(); })) << "the ad never showed";
    }
    void pressClose() {
        engine::GameObject* close = app.engine().Find("SimulatedAd/Ad/Close");
        ASSERT_NE(close, nullptr);
        auto at = testing_support::HeadlessApp::screenCenterOf(*close);
        ASSERT_TRUE(at);
        app.tap(*at);
    }

    testing_support::HeadlessApp app{simulatedAds()};
    AD* ad = AD::Current();
};

TEST_F(SimulatedAdTest, AVideoWatchedToTheEndPaysOnceItsAdIsClosed) {
    ASSERT_TRUE(app.waitForAdStartUp());
    bool paid = false;
    showVideo(paid);
    ASSERT_TRUE(until([&] { return app.engine().paused(); })) << "the game stayed in the foreground";
    EXPECT_EQ(countdown(), "Reward in 5 s");
    // For review: the ad as the window shows it.
    app.step();
    auto frame = app.engine().renderer().readBack();
    ASSERT_TRUE(frame);
    engine::savePng(*frame, std::filesystem::path(ORVANTA_REVIEW_DIR) / "screens" / "simulated-ad.png");
    app.runFor(SimulatedAdPanel::kVideoSeconds + 0.1);
    EXPECT_EQ(countdown(), "Reward earned");
    EXPECT_FALSE(paid) << "paid before the ad was closed";
    pressClose();
    ASSERT_TRUE(until([&] { return !app.engine().paused(); })) << "the game never came back";
    EXPECT_TRUE(paid);
    EXPECT_FALSE(panel()->Showing());
}

TEST_F(SimulatedAdTest, AVideoClosedEarlyPaysNothingAndTheGameComesBack) {
    ASSERT_TRUE(app.waitForAdStartUp());
    bool paid = false;
    showVideo(paid);
    app.runFor(2);
    EXPECT_EQ(countdown(), "Reward in 3 s");
    pressClose();
    ASSERT_TRUE(until([&] { return !app.engine().paused(); }));
    app.runFor(0.5);
    EXPECT_FALSE(paid);
    EXPECT_FALSE(panel()->Showing());
}

}  // namespace
