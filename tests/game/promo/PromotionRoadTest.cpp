// The promotion strip in the shipped game: start-up against the development server, which serves
// the strategy configuration, the promotion configuration and the sibling apps' packs; a level
// solved with the finger; the tiles on the level-complete panel; a tile pressed; Next.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordMeaningProvider.h"
#include "game/core/ui/Splash.h"
#include "game/core/ui/tanchuang.h"
#include "game/promo/PushManager.h"
#include "game/promo/PushPanelCtrl.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/suye.h"
#include "platform/analytics/FakeAnalytics.h"
#include "tests/game/BoardFixture.h"
#include "tests/game/promo/PromotionServer.h"
#include "tests/support/WaitForWork.h"

namespace {

using namespace std::chrono_literals;
using quelt::model::LevelManager;

// Replaces the app of the board fixture with one whose content host is the development server, so
// the real start-up path can be followed from the splash scene to the tiles.
class PromotionRoadTest : public board_testing::BoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.up());
        // The previous app is destroyed before the counters are set and the new app is built, so
        // the two never run side by side.
        app.reset();
        // These are static and outlive an app, so a value left by an earlier test would carry over
        // into this one.
        suye::num = -1;
        suye::Grownum = 0;
        app = std::make_unique<testing_support::HeadlessApp>(server_.options());
        takeTodaysRewards();
        // The levels and the empty meaning file are put into the new app's resources, so both
        // steps have to come after it is created.
        useLevels(board_testing::DefaultLevels());
        app->engine().resources().addMemory(quelt::model::WordMeaningProvider::All_MEANING_PATH,
                                            quelt::model::MeaningFile::Write({}));
    }

    // Start-up's work and the promotion's downloads get wall time with the clock standing.
    bool busy() const override {
        // Downloading() is false while there is no PushManager, so until the manager exists only
        // the base fixture's work counts.
        return promo_testing::PromotionServer::Downloading(app->engine()) || BoardTest::busy();
    }

    promo_testing::PromotionServer server_;
};

TEST_F(PromotionRoadTest, TheSiblingAppsShowOnTheLevelCompletePanelAndOpenTheirStorePage) {
    app->engine().scenes().LoadScene("Splash");
    ASSERT_TRUE(runUntil([&] { return scene() == "Start2"; }, 20)) << "stuck on " << scene();
    auto* manager = PushUtil::PushManager::Instance();
    ASSERT_NE(manager, nullptr);
    // A load that is over need not have succeeded, so the packs are checked separately on the next
    // line.
    ASSERT_TRUE(runUntil([&] { return manager->IsLoadOver(); }, 10));
    EXPECT_TRUE(manager->IsAllAssetLoad()) << "the served packs did not all arrive";
    for (const char* package : {"com.hestra.app", "com.zelmor.app", "com.vantix.app", "com.quorbel.app"})
        EXPECT_TRUE(std::filesystem::exists(app->dataDir() / "PushAsset" / package)) << package;

    tap(app->find("Canvas/PlayBtn"));
    // The scene's name alone is not enough: the board is swiped next, so the GameScene object has
    // to exist too.
    ASSERT_TRUE(runUntil([&] { return scene() == "Game2" && GameScene::single; }, 4));
    app->runFor(1.5);
    for (const std::string word : {"TEA", "EAT", "ATE"}) {
        swipeWord(word);
        app->runFor(0.4);
    }
    // The order of the conditions protects against a panel or button that does not exist yet. An
    // alpha of 1 means the button has fully faded in.
    ASSERT_TRUE(runUntil([&] { return panel() && panel()->nextbtn && panel()->nextbtn->alpha == 1; }, 12));
    PushUtil::PushPanelCtrl* strip = manager->Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->gameObject().activeInHierarchy());
    EXPECT_EQ(manager->ShowedCount(), 4);

    // Index 2 is the third tile; the link it opens must name com.vantix.app.
    engine::GameObject* tile = strip->ContentList().gameObject().child(2);
    ASSERT_NE(tile, nullptr);
    auto at = testing_support::HeadlessApp::screenCenterOf(*tile);
    ASSERT_TRUE(at);
    // A tap goes to whatever lies on top at that point, so a covered tile is reported here instead
    // of as a missing link later.
    EXPECT_EQ(app->engine().eventSystem().raycast(*at), tile) << "the tile is covered";
    // Only links opened after this count matter, so earlier ones cannot satisfy the check.
    const size_t before = app->services().links->opened().size();
    app->tap(*at);
    app->step(2);
    auto opened = app->services().links->opened();
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_NE(opened.back().find("com.vantix.app"), std::string::npos) << opened.back();

    // Next hides the strip with the panel.
    engine::GameObject* next = nullptr;
    // Searches depth first, skips inactive branches and stops at the first active button named
    // Next. It is a std::function because the lambda has to call itself.
    std::function<void(engine::GameObject&)> search = [&](engine::GameObject& o) {
        if (!o.activeInHierarchy() || next) return;
        if (o.name() == "Next" && o.GetComponent<engine::Button>()) next = &o;
        for (size_t i = 0; i < o.childCount(); ++i) search(*o.child(i));
    };
    app->runFor(1.0);
    search(panel()->nextbtn->gameObject());
    tap(next);
    ASSERT_TRUE(runUntil([&] { return !panel(); }, 5));
    // The strip outlives the panel it was shown with: it is only switched off, which is why the
    // pointer can still be used here.
    EXPECT_FALSE(strip->gameObject().activeSelf());
}

}  // namespace
