// The level-complete panel on a solved board: leaves and the chapter box for the newest level,
// nothing for a replay, and Next raising the level and rebuilding the board.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/finish/finishparent.h"
#include "game/puzzle/finish/finishxuanz.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/finish/theme_finishpanl.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/LogCapture.h"

namespace board_testing {

class FinishPanelTest : public BoardTest {
protected:
    void solveLevel0() {
        for (const char* w : {"TEA", "EAT", "ATE"}) swipeWord(w);
        app->runUntil([this] { return finishPanels() == 1; }, 4);
        ASSERT_EQ(finishPanels(), 1);
    }
    // The shipped panel the board opened.
    theme_finishpanl& openPanel() {
        auto* panel = dynamic_cast<theme_finishpanl*>(
            tanchuang::getfotName(ThemeManager::GetThemeString(finishparent::kTemplate)));
        if (!panel) throw std::runtime_error("no theme_finishpanl");
        return *panel;
    }
};

using quelt::model::LevelManager;

TEST_F(FinishPanelTest, TheNewestLevelPaysLeavesAndItsChapterBoxThenNextPlaysTheNextLevel) {
    useLevels(PackEndLevels());
    app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), 4);
    openBoard("Game2");  // level 4, the last of the first pack
    suye::num = 0;
    suye::Grownum = 1;
    solveLevel0();
    EXPECT_EQ(ShareClass::Pack, 1);
    EXPECT_TRUE(finishparent::pageFflag);
    engine::Handle<theme_finishpanl> panel(&openPanel());
    panel->next();  // ignored until the Next group is shown
    EXPECT_EQ(ShareClass::guan, 4);
    app->runFor(6);
    EXPECT_EQ(panel->suyadd, 2);
    EXPECT_EQ(suye::num, 2);
    EXPECT_GE(coins(), 20);
    EXPECT_LE(coins(), 39);
    EXPECT_EQ(panel->nextbtn->alpha, 1.f);
    EXPECT_FALSE(panel->blockEsc);
    panel->tyback();
    app->runFor(1);
    EXPECT_EQ(ShareClass::guan, 5);
    EXPECT_EQ(board().vstr.size(), 2u);  // level 5: CAT and CAR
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
    swipeWord("CAT");
    swipeWord("CAR");
    app->runUntil([this] { return finishPanels() == 1; }, 4);
    ASSERT_EQ(finishPanels(), 1);
    engine::Handle<theme_finishpanl> panel(&openPanel());
    app->runFor(6);
    EXPECT_FALSE(finishparent::pageFflag);
    EXPECT_EQ(coins(), 3);  // the star word CAR's coins, and no chapter box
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

TEST_F(FinishPanelTest, TheClassicPanelPaysTheBonusWordsAndTheBackKeyLeavesIt) {
    openBoard("Game");
    swipeWord("ETA");  // the level's bonus word
    app->runFor(1);
    solveLevel0();
    auto* panel = dynamic_cast<finishpanl*>(
        tanchuang::getfotName(ThemeManager::GetThemeString(finishparent::kTemplate)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dynamic_cast<theme_finishpanl*>(panel), nullptr);
    app->runFor(2);
    EXPECT_EQ(coins(), 1);  // one bonus word listed for the level
    app->back();
    app->runFor(1);
    EXPECT_EQ(finishPanels(), 0);
    EXPECT_EQ(ShareClass::guan, 1);
    EXPECT_EQ(board().vstr.size(), 2u);  // level 1 on the board
}

}  // namespace board_testing
