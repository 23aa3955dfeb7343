/*
 * Drives the recommendation icon on the theme home through a headless app that loads the built
 * sprites. Each test sets the four installed flags, opens the scene Start2, then reads which
 * sprite the icon holds or taps it. The apps whose flag is 0 are the ones it may offer: a single
 * one stays put, two alternate, and with none left the icon is hidden.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/state/ShareClass.h"
#include "game/promo/RecommendIconShow.h"
#include "platform/links/LinkOpener.h"
#include "tests/game/HomeFixture.h"

namespace home_testing {
namespace {

class RecommendIconTest : public HomeTest {
protected:
    // With the built sprites, where the icons are.
    RecommendIconTest() {
        // Any app the base fixture made is destroyed before the next is built; assignment alone
        // would construct the second while the first still lived.
        app.reset();
        testing_support::HeadlessOptions options;
        const std::filesystem::path assets = ORVANTA_ASSETS_DIR;
        options.assetRoots = {assets, assets / "generated"};
        app = std::make_unique<testing_support::HeadlessApp>(options);
        takeTodaysRewards();
        useLevels(board_testing::DefaultLevels());
    }

    // Opens the theme home with the given sibling apps installed (their keys hold 1).
    void openWith(std::array<bool, 4> installed) {
        player(1, 0);
        for (size_t i = 0; i < installed.size(); ++i)
            app->engine().prefs().SetInt(ShareClass::isAppsInstalledArr[i], installed[i] ? 1 : 0);
        openScene("Start2");
        ASSERT_EQ(scene(), "Start2");
    }
    engine::GameObject* icon() const { return object("Canvas/RightIcons/Recommend"); }
    // The index of the sprite the icon shows, -1 for none of the four.
    int shown() const {
        auto* image = icon()->find("Icon")->GetComponent<engine::Image>();
        if (!image->sprite()) return -1;
        // Sprites are told apart by comparing with another load of the same name, so this relies
        // on repeated loads giving equal results.
        for (int i = 0; i < 4; ++i)
            if (image->sprite() ==
                app->engine().resources().loadSprite("Sprite/recommend#" + std::to_string(i)))
                return i;
        return -1;
    }
};

TEST_F(RecommendIconTest, OnlyTheMissingAppIsShownAndNeverChanges) {
    openWith({true, true, false, true});
    ASSERT_TRUE(icon()->activeInHierarchy());
    EXPECT_EQ(shown(), 2);
    // Long enough for two ten-second turns, so a change would show.
    app->runFor(25);
    EXPECT_EQ(shown(), 2);
}

TEST_F(RecommendIconTest, TwoMissingAppsTakeTurnsEveryTenSeconds) {
    openWith({true, false, true, false});
    EXPECT_EQ(shown(), 1);
    app->runFor(8.5);  // about 9.5 seconds since the home started
    EXPECT_EQ(shown(), 1);
    // Crosses the ten-second mark, to about 10.5; the next run ends near 20.5, past the second
    // turn, where index 1 is back.
    app->runFor(1.0);
    EXPECT_EQ(shown(), 3);
    app->runFor(10);
    EXPECT_EQ(shown(), 1);
    EXPECT_FLOAT_EQ(icon()->find("Icon")->rectTransform().localScale.x, 1);
}

TEST_F(RecommendIconTest, NoIconWhenEveryAppIsInstalled) {
    openWith({true, true, true, true});
    EXPECT_FALSE(icon()->activeSelf());
}

TEST_F(RecommendIconTest, ATapOpensTheShownAppsStorePage) {
    openWith({false, true, true, true});
    tapObject("Canvas/RightIcons/Recommend");
    app->step(2);
    auto opened = app->services().links->opened();
    // Stops the test when no link was opened, since back() on an empty list is undefined.
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(opened.back().find("com.hestra.app"), std::string::npos) << opened.back();
}

}  // namespace
}  // namespace home_testing
