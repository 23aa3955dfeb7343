/*
 * Plays through the four home scenes: the way to the board, the progress tree, the buttons that
 * depend on progress, and the popups at the start. Most tests set the mode, skin and newest level
 * first, load a home through the fixture, then tap or raise an event and read the result from the
 * scene or the recording services. Rules that hold for all homes run over one shared table, and
 * the theme and classic homes differ in a few of them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "tests/game/HomeFixture.h"

namespace home_testing {
namespace {

using quelt::model::LevelManager;

// One home as chosen by mode and skin, with the board its play button leads to.
struct Home {
    int mode, skin;
    const char* scene;
    const char* board;
};
// The theme homes have a board for each skin, while both classic homes lead to the same one.
constexpr Home kHomes[] = {
    {1, 0, "Start2", "Game2"},
    {1, 1, "Start2_New", "Game2_New"},
    {0, 0, "Start", "Game"},
    {0, 1, "Start_New", "Game"},
};

// Lets word lists be compared without regard to the order in which the level holds them.
std::vector<std::string> sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

TEST_F(HomeTest, PlayOpensTheBoardOfTheNewestLevel) {
    for (const Home& home : kHomes) {
        SCOPED_TRACE(home.scene);
        player(home.mode, home.skin);
        // One completed level makes the one at index 1 the next to play, whose words are CAR and
        // CAT.
        LevelManager::SetLatestLevel(1);
        openScene(home.scene);
        ASSERT_EQ(scene(), home.scene);
        tapObject("Canvas/PlayBtn");
        if (home.mode == 1) {
            // Behind the curtain: the held board comes 1.5 seconds after the press.
            app->runFor(1.3);
            EXPECT_EQ(scene(), home.scene);
        }
        // Waits for the board object as well as the scene name, since board() is used right after.
        // The second allowed here takes the theme homes past their 1.5.
        ASSERT_TRUE(app->runUntil([&] { return scene() == home.board && GameScene::single; }, 1.0));
        app->runFor(1.0);
        EXPECT_EQ(sorted(board().LevelWord()), (std::vector<std::string>{"CAR", "CAT"}));
    }
}

TEST_F(HomeTest, TreeShowsItsStageProgressAndMaxAtTheLastStage) {
    struct Row {
        int completed;
        const char* progress;
        bool max;
    };
    // 10 levels: 20 leaves, stage 4 from 18 to 41; 1915 levels reach stage 19.
    for (const Row row : {Row{0, "0/2", false}, Row{10, "2/23", false}, Row{1915, "MAX", true}}) {
        // For 10 levels the 20 leaves lie 2 above the stage's start at 18, and the stage spans 41
        // - 18 = 23, hence "2/23".
        SCOPED_TRACE(row.completed);
        LevelManager::SetLatestLevel(row.completed);
        openScene("Start2");
        EXPECT_EQ(object("Canvas/Stage")->GetComponent<engine::Text>()->text, row.progress);
        EXPECT_EQ(object("Canvas/Tree/Max")->activeSelf(), row.max);
    }
}

TEST_F(HomeTest, PlayWithEveryLevelDoneOpensLevelOverAndKeepsTheHome) {
    // The fixture has two levels, so a newest level of 2 means that none is left.
    LevelManager::SetLatestLevel(2);
    openScene("Start2");
    EXPECT_FALSE(object("Canvas/PlayBtn/Shine")->activeSelf());
    tapObject("Canvas/PlayBtn");
    app->runFor(0.5);
    EXPECT_NE(tanchuang::getfotName("LevelOver"), nullptr);
    // Well past the 1.5 seconds after which a board would have come, so the home has really
    // stayed.
    app->runFor(3);
    EXPECT_EQ(scene(), "Start2");

    // The back key closes the popup first, and only then asks to quit.
    app->back();
    app->runFor(0.5);
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
    EXPECT_EQ(rating->quits, 0);
    app->back();
    app->step();
    EXPECT_EQ(rating->quits, 1);
}

TEST_F(HomeTest, ClassicPlayActivatesTheBoardEvenWithEveryLevelDone) {
    player(0, 0);
    LevelManager::SetLatestLevel(2);
    std::vector<std::string> loaded;
    // Subscribed before the first load, so entry 0 is the home and entry 1 the board. The board
    // leaves again by itself, so looking at the active scene afterwards would miss it.
    engine::Subscription record(app->engine().scenes().sceneLoaded,
                                [&](const std::string& name) { loaded.push_back(name); });
    openScene("Start");
    tapObject("Canvas/PlayBtn");
    app->runFor(1.0);
    EXPECT_EQ(tanchuang::getfotName("LevelOver"), nullptr);
    // Guards the index below, which would run past the end if the board had not been loaded.
    ASSERT_GE(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], "Game");  // which finds no level and goes home again
}

TEST_F(HomeTest, DailyButtonLeadsOnOnlyPastLevelTwentyOnceTheInvitationWasSeen) {
    // An empty scene is enough, as only the arrival there is checked.
    app->engine().resources().addMemory("scenes/DailySence.json", R"({"objects": []})");
    struct Row {
        int completed;
        int invitationSeen;
        bool opens;
    };
    for (const Row row : {Row{20, 1, false}, Row{21, 0, false}, Row{21, 1, true}}) {
        // Joins both values into one number, such as 210 for level 21 without the invitation,
        // because level 21 occurs twice.
        SCOPED_TRACE(row.completed * 10 + row.invitationSeen);
        LevelManager::SetLatestLevel(row.completed);
        PrefKeys::Orvanta_IsDailyOpenDialogHasShow.SetInt(row.invitationSeen);
        openScene("Start2");
        tapObject("Canvas/DailyBtn");
        app->step();
        if (row.opens) {
            EXPECT_EQ(scene(), "DailySence");
            continue;
        }
        // Either condition alone is not enough: 20 levels with the invitation seen and 21 without
        // it both stay here and show the tip.
        EXPECT_EQ(scene(), "Start2");
        EXPECT_EQ(object("Canvas/Tip/Text")->GetComponent<engine::Text>()->text, "Unlocked after level 21");
        auto* tip = object("Canvas/Tip")->GetComponent<engine::CanvasGroup>();
        EXPECT_GT(tip->alpha, 0.9f);
        // The tip must be gone on its own after about two seconds, with no further input.
        app->runFor(2.1);
        EXPECT_LT(tip->alpha, 0.01f);
    }
}

TEST_F(HomeTest, MiniGameAndWordListButtonsFollowLanguageProgressAndPurchases) {
    openScene("Start2");
    auto* column = object("Canvas/RightIcons")->GetComponent<engine::CanvasGroup>();
    // openScene has already run a second of frames, so the column's initial wait is over.
    EXPECT_FLOAT_EQ(column->alpha, 1);
    auto* miniGames = object("Canvas/RightIcons/MiniGameBtn");
    // These pointers are read again after each change below, which works only as long as this
    // scene stays loaded.
    auto* sibling = object("Canvas/RightIcons/Recommend");
    auto* words = object("Canvas/VocabularyBtn");
    EXPECT_TRUE(miniGames->activeSelf());
    EXPECT_TRUE(sibling->activeSelf());
    EXPECT_FALSE(words->activeSelf());  // no level completed yet

    ShareClass::languageNow(3);  // Italian has no mini games
    EXPECT_FALSE(miniGames->activeSelf());
    ShareClass::languageNow(0);
    EXPECT_TRUE(miniGames->activeSelf());

    PrefKeys::hsales.SetInt(1);
    // The stored purchase takes effect on an open home through this call, as the level count below
    // does through changeEvent.
    ShareClass::RightIconEvent();
    EXPECT_FALSE(sibling->activeSelf());

    LevelManager::SetLatestLevel(1);
    ShareClass::changeEvent.raise();
    EXPECT_TRUE(words->activeSelf());

    tapObject("Canvas/RightIcons/MiniGameBtn");
    tapObject("Canvas/SettingBtn");
    // The local button of the same name hides the fixture's service, so the member needs this.
    EXPECT_EQ(this->miniGames->choosers, 1);
    EXPECT_EQ(panels->setting, "Setting");

    // The column waits before it shows, on every home start.
    app->engine().scenes().LoadScene("Start2");
    // Two frames catch the column before it shows; openScene would run past its wait.
    app->step(2);
    EXPECT_FLOAT_EQ(object("Canvas/RightIcons")->GetComponent<engine::CanvasGroup>()->alpha, 0);
}

TEST_F(HomeTest, BackKeyOnAHomeAsksToQuitUnlessTheLoadingMaskShows) {
    for (const Home& home : kHomes) {
        SCOPED_TRACE(home.scene);
        player(home.mode, home.skin);
        rating->quits = 0;
        app->engine().scenes().LoadScene(home.scene);
        app->step(2);  // the classic board is still loading
        app->back();
        app->step();
        EXPECT_EQ(rating->quits, 1);
        // The mask is on for this one key press only, so that the next home starts without it.
        ads->loadingShow = true;
        app->back();
        app->step();
        ads->loadingShow = false;
        // Only the theme home waits for the loading mask.
        EXPECT_EQ(rating->quits, home.mode == 1 ? 1 : 2);
    }
}

// Checks the order of the start popups on every home, with and without an offer. A due offer holds
// back the update reminder until it closes; otherwise the reminder is asked at once.
TEST_F(HomeTest, HomePopupChainBeginsWithTheDiscountOffer) {
    for (const Home& home : kHomes) {
        for (bool offerDue : {false, true}) {
            SCOPED_TRACE(std::string(home.scene) + (offerDue ? ", offer due" : ", no offer"));
            player(home.mode, home.skin);
            forgetCalls();
            // Must follow forgetCalls(), which sets the offer back to not due.
            guides->offerDue = offerDue;
            openScene(home.scene);
            EXPECT_EQ(guides->discountAsks, 1);
            EXPECT_EQ(rating->updateReminders, offerDue ? 0 : 1);
            GuideService::discountBackevent.raise();  // the offer closed
            // Closing the offer asks for the reminder once more in either case, so the count goes
            // from 0 to 1 or from 1 to 2.
            EXPECT_EQ(rating->updateReminders, offerDue ? 1 : 2);

            // Coming back from a pause starts the chain again, which shows as a second request for
            // the discount.
            app->engine().setPaused(true);
            app->step();
            app->engine().setPaused(false);
            app->step();
            EXPECT_EQ(guides->discountAsks, 2);

            // A home that is gone no longer listens.
            openScene(home.board);
            // Read after the board has opened, so only the event raised next could still change
            // it.
            const int before = rating->updateReminders;
            GuideService::discountBackevent.raise();
            EXPECT_EQ(rating->updateReminders, before);
        }
    }
}

TEST_F(HomeTest, AHomeThatIsNotThePlayersPassesOnToThePlayersHome) {
    struct Row {
        int mode, skin;
        const char* loaded;
        const char* shown;
    };
    // The first five rows load a home of the wrong mode or skin; the last loads the right one and
    // must stay there.
    const Row rows[] = {
        {0, 0, "Start2", "Start"},       // the last level's panel in classic mode
        {1, 1, "Start2", "Start2_New"},  // a load by the plain name in skin 1
        {0, 1, "Start", "Start_New"},
        {0, 1, "Start2_New", "Start_New"},  // the skin picker, opened from the classic home's settings
        {1, 0, "Start", "Start2"},
        {1, 1, "Start2_New", "Start2_New"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.loaded) + " -> " + row.shown);
        player(row.mode, row.skin);
        // Clears the count of the row before, so that a single request proves that the home passed
        // through did not start its own chain.
        forgetCalls();
        openScene(row.loaded);
        EXPECT_EQ(scene(), row.shown);
        EXPECT_EQ(guides->discountAsks, 1);  // only the player's home ran its start
    }
}

}  // namespace
}  // namespace home_testing
