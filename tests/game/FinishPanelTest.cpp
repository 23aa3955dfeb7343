// The level-complete panel on a solved board: leaves and the chapter box for the newest level,
// nothing for a replay, and Next raising the level and rebuilding the board.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/finishxuanz.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/theme_finishpanl.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/LogCapture.h"

namespace board_testing {

class FinishPanelTest : public BoardTest {
protected:
    ~FinishPanelTest() override {
        suye::num = -1;
        suye::Grownum = 0;
        finishparent::pageFflag = false;
        finishparent::passedNewest = false;
    }
    void solveLevel0() {
        for (const char* w : {"TEA", "EAT", "ATE"}) swipeWord(w);
        app->runFor(4);
        ASSERT_EQ(hooks.finishPanels, 1);
    }
    theme_finishpanl& openPanel() {
        auto& eng = app->engine();
        auto* holder = eng.createObject("Panels", &board().gameObject());
        holder->SetActive(false);
        auto* root = eng.createObject("finishpanl", holder);
        auto* panel = root->AddComponent<theme_finishpanl>();
        auto* group = eng.createObject("Next", root)->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        panel->nextbtn = group;
        holder->SetActive(true);
        return *panel;
    }
    int coins() { return PrefKeys::Totalcoin.GetInt(); }
};

using quelt::model::LevelManager;

TEST_F(FinishPanelTest, TheNewestLevelPaysLeavesAndItsChapterBoxThenNextPlaysTheNextLevel) {
    openBoard("Game2");
    hooks.packEnds = true;
    suye::num = 0;
    suye::Grownum = 1;
    solveLevel0();
    EXPECT_EQ(ShareClass::Pack, 1);
    EXPECT_TRUE(finishparent::pageFflag);
    engine::Handle<theme_finishpanl> panel(&openPanel());
    panel->next();  // ignored until the Next group is shown
    EXPECT_EQ(ShareClass::guan, 0);
    app->runFor(6);
    EXPECT_EQ(panel->suyadd, 2);
    EXPECT_EQ(suye::num, 2);
    EXPECT_GE(coins(), 20);
    EXPECT_LE(coins(), 39);
    EXPECT_EQ(panel->nextbtn->alpha, 1.f);
    EXPECT_FALSE(panel->blockEsc);
    panel->tyback();
    app->runFor(1);
    EXPECT_EQ(ShareClass::guan, 1);
    EXPECT_EQ(board().vstr.size(), 2u);  // level 1: CAT and CAR
    EXPECT_FALSE(finishparent::pageFflag);
}

// Level indexes 9 and 10 sit on both sides of the first band edge (2 leaves, then 3).
TEST_F(FinishPanelTest, TheLeavesPaidAtABandEdgeAreWhatTheTotalGrowsBy) {
    useLevels(std::vector<FixtureLevel>(11, DefaultLevels()[0]));
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        restart();
        app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), level);
        openBoard("Game2");
        ASSERT_EQ(ShareClass::guan, level);
        suye::num = suye::TotalFor(level);
        suye::Grownum = suye::StageFor(suye::num);
        hooks.finishPanels = 0;
        solveLevel0();
        engine::Handle<theme_finishpanl> panel(&openPanel());
        app->runFor(6);
        EXPECT_EQ(panel->suyadd, suye::TotalFor(level + 1) - suye::TotalFor(level));
        EXPECT_EQ(suye::num, suye::TotalFor(level + 1));
    }
}

TEST_F(FinishPanelTest, AReplayPaysNoLeavesAndNoBoxAndNextGoesToTheLevelAfterIt) {
    app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), 1);
    openBoard("Game2", 0);
    hooks.packEnds = true;
    suye::num = 2;
    suye::Grownum = 2;
    solveLevel0();
    EXPECT_FALSE(finishparent::pageFflag);
    engine::Handle<theme_finishpanl> panel(&openPanel());
    app->runFor(6);
    EXPECT_EQ(panel->suyadd, 0);
    EXPECT_EQ(suye::num, 2);
    EXPECT_EQ(coins(), 0);
    panel->next();
    app->runFor(1);
    EXPECT_EQ(ShareClass::guan, 1);
}

TEST_F(FinishPanelTest, TheLastLevelCelebratesNoChapterAndNextGoesHome) {
    app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), 1);
    openBoard("Game2");
    ASSERT_EQ(ShareClass::guan, 1);
    hooks.packEnds = true;
    swipeWord("CAT");
    swipeWord("CAR");
    app->runFor(4);
    ASSERT_EQ(hooks.finishPanels, 1);
    engine::Handle<theme_finishpanl> panel(&openPanel());
    app->runFor(6);
    EXPECT_FALSE(finishparent::pageFflag);
    EXPECT_EQ(coins(), 0);  // no chapter box
    testing_support::LogCapture log;
    panel->next();
    EXPECT_EQ(ShareClass::guan, 2);  // the home, once it comes, clears it again
    app->runFor(0.5);
    // Loaded where the home scene exists; asked for and refused where it does not.
    EXPECT_TRUE(app->engine().scenes().activeSceneName() == "Start2" || log.contains("scene 'Start2'"));
}

TEST_F(FinishPanelTest, TheRaysTurnOppositeWaysWhileShownAndStopWhenHidden) {
    openBoard("Game2");
    auto& eng = app->engine();
    auto* rays = eng.createObject("Rays", &board().gameObject());
    rays->SetActive(false);
    auto* x = rays->AddComponent<finishxuanz>();
    x->xuanz1 = eng.createObject("Ray1", rays);
    x->xuanz2 = eng.createObject("Ray2", rays);
    rays->SetActive(true);
    app->runFor(7.5);
    EXPECT_NEAR(x->xuanz1->rectTransform().localRotation, 90, 2);
    EXPECT_NEAR(x->xuanz2->rectTransform().localRotation, -90, 2);
    rays->SetActive(false);
    const float stopped = x->xuanz1->rectTransform().localRotation;
    app->runFor(1);
    EXPECT_EQ(x->xuanz1->rectTransform().localRotation, stopped);
}

TEST(FinishPanel, BoxCoinsByPack) {
    EXPECT_EQ(theme_finishpanl::BoxCoins(0, 0), 20);
    EXPECT_EQ(theme_finishpanl::BoxCoins(199, 19), 39);
    EXPECT_EQ(theme_finishpanl::BoxCoins(200, 0), 40);
}

}  // namespace board_testing
