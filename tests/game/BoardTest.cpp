/*
 * Checks the word board from its plain helpers up to whole games. The first tests call the layout,
 * sorting and progress string functions directly with fixed figures. The BoardTest cases run the
 * app through the fixture: openBoard loads a scene, swipeWord plays a word, runFor lets game time
 * pass, and the expectations read the board, the stored progress string, the coins and the
 * fixture's counters. State also lives in the prefs and in statics such as ShareClass::guan, so
 * the newest level has to be stored before the board opens, and a restart rebuilds the board from
 * what was stored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/FinishWord.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/xsTextP.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using board_testing::BoardTest;
using quelt::model::LevelManager;

bool near(engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

// Looks for the position anywhere in the list, because the order of the slots is not fixed once
// they are shuffled.
bool hasSlot(const std::vector<engine::Vec2>& slots, engine::Vec2 p) {
    return std::any_of(slots.begin(), slots.end(), [&](engine::Vec2 s) { return near(s, p); });
}

TEST(BoardLayout, GoldenFiguresOfTheGrid) {
    quelt::model::LevelBean five;
    five.rowLength = five.columnLength = 5;
    five.PuzzleItems = {{0, 0, 0, "HOUSE"}, {0, 0, 1, "HELLO"}};
    Generalfunction::setPanV({760, 960});
    // Five squares with gaps of a tenth of a square span 5.4 sizes, and 5.4 x 129.63 is 700, which
    // leaves 30 on each side of the 760 width. The first centre is therefore at 30 + 64.81 =
    // 94.81. The height leaves 130 above and below, so y0 is -(130 + 64.81), with y falling
    // towards the bottom.
    auto plan = Generalfunction::Plan(five, Generalfunction::panx, Generalfunction::pany);
    EXPECT_NEAR(plan.size, 129.63f, 0.01f);
    EXPECT_NEAR(plan.x0, 94.81f, 0.01f);
    EXPECT_NEAR(plan.y0, -194.81f, 0.01f);
    // The two words share their first square; nine squares in all.
    EXPECT_EQ(plan.cells[0][0], plan.cells[1][0]);
    EXPECT_EQ(plan.squares.size(), 9u);
    // The O of HELLO lies four steps of 1.1 sizes below the first square, so orientation 1 runs
    // downwards and keeps x0.
    EXPECT_TRUE(near(plan.squares[size_t(plan.cells[1][4])], {plan.x0, plan.y0 - 4 * plan.size * 1.1f}));

    quelt::model::LevelBean small;
    small.rowLength = 2;
    small.columnLength = 3;
    small.PuzzleItems = {{0, 0, 0, "CAT"}};
    // Filling the width by the same sum would give (700 - 60) / 3.2 = 200 for three squares, so
    // the expected 145 shows that a small grid does not grow to fill its panel.
    EXPECT_FLOAT_EQ(Generalfunction::Plan(small, 700, 900).size, 145);
}

TEST(BoardLayout, WheelSlotsForFiveAndSixKeys) {
    auto five = Generalfunction::WheelSlots(5, 260);
    ASSERT_EQ(five.size(), 5u);
    // Five keys start at the top of the circle and follow in steps of 72 degrees.
    EXPECT_TRUE(hasSlot(five, {0, 260}));
    auto six = Generalfunction::WheelSlots(6, 260);
    ASSERT_EQ(six.size(), 6u);
    // Six keys sit at multiples of 60 degrees: 180 gives (-260, 0) and 120 gives (-130, 225.17).
    // None of these is straight up, hence the negative check on (0, 260).
    EXPECT_TRUE(hasSlot(six, {-260, 0}));
    EXPECT_TRUE(hasSlot(six, {-130, 225.17f}));
    EXPECT_FALSE(hasSlot(six, {0, 260}));
    // The shuffle only reorders.
    auto& layout = Generalfunction::instance();
    layout.InitPosition(6, 260);
    for (auto p : six) EXPECT_TRUE(hasSlot(layout.position, p));
}

TEST(BoardLayout, StarsOfTheSpecialWordAndSortedWords) {
    // The two lower-case letters of HOUse give two stars, while HOUSE, which has none, gets a star
    // on each of its five letters.
    EXPECT_EQ(GameScene::speNum("HOUse"), 2);
    EXPECT_EQ(GameScene::speNum("HOUSE"), 5);
    std::vector<std::string> words{"TEA", "AT", "ATE", "EATS"};
    // Sorts by length first and alphabetically within a length. ATE has to move ahead of TEA, so a
    // sort that only compared lengths and kept ties in place would fail here.
    Generalfunction::cipaixu(words);
    EXPECT_EQ(words, (std::vector<std::string>{"AT", "ATE", "TEA", "EATS"}));
}

TEST(BoardProgress, BuildsAndParsesTheGoldenForm) {
    using board::ProgressCell;
    std::vector<std::string> words{"TEA", "EAT", "ATE"};
    std::vector<std::vector<ProgressCell>> cells{
        {{"T", 1}, {"E", 0}, {"A", 0}}, {{"E", 2}, {"A", 2}, {"T", 2}}, {{"A", 0}, {"T", 0}, {"E", 0}}};
    // The found words come before the semicolon, then one token per grid word, each closed by a
    // comma. The found EAT has an empty token. TEA becomes T00, since a letter of type 1 is
    // written out and one of type 0 is written as 0.
    EXPECT_EQ(board::BuildProgress({"EAT"}, words, cells), "EAT;T00,,000,");
    auto parsed = board::ParseProgress("EAT;T00,,000,");
    EXPECT_EQ(parsed.found, std::vector<std::string>{"EAT"});
    // The comma after the last word yields a fourth, empty token, so there is one token more than
    // there are words.
    EXPECT_EQ(parsed.tokens, (std::vector<std::string>{"T00", "", "000", ""}));
    // An empty part before the semicolon must parse to no words at all, not to one empty word.
    EXPECT_TRUE(board::ParseProgress(";,,,").found.empty());
}

TEST_F(BoardTest, EverySwipedWordIsClassified) {
    openBoard();
    struct Row {
        const char* swipe;
        WordKind kind;
        int wrongCount;
        const char* notice;
    };
    // The rows build on each other and must stay in this order: a word has to be found before it
    // can repeat, and the wrong count climbs to 3 until EAT sets it back to 0. AET has the length
    // of a grid word and so counts as Wrong, while TE already fails on its length.
    const Row rows[] = {
        {"TEA", WordKind::Grid, 0, nullptr},
        {"TEA", WordKind::Found, 1, nullptr},
        {"ETA", WordKind::Bonus, 0, nullptr},
        {"ETA", WordKind::RepeatedBonus, 1, "Duplicate Bonus Word!"},
        {"TE", WordKind::WrongLength, 2, "Wrong Word Length!"},
        {"AET", WordKind::Wrong, 3, nullptr},
        {"EAT", WordKind::Grid, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.swipe);
        swipeWord(row.swipe);
        EXPECT_EQ(board().lastWord, row.kind);
        EXPECT_EQ(board().wrongWords, row.wrongCount);
        EXPECT_EQ(noticeShown(), row.notice ? row.notice : "");
        EXPECT_EQ(path(), "");
        app->runFor(0.6);
    }
    EXPECT_EQ(board().vstrF, (std::vector<std::string>{"TEA", "EAT"}));
    EXPECT_TRUE(LevelManager::GetBonusWordProvider()->ReadLatestBonusWordsFound().Contains("ETA"));
}

TEST_F(BoardTest, ALevelIsSolvedFromStartToEndOnce) {
    openBoard();
    EXPECT_EQ(ShareClass::guan, 0);
    swipeWord("TEA");
    swipeWord("EAT");
    EXPECT_EQ(progress(), "TEA,EAT;,,000,");
    swipeWord("ATE");
    // The solving word advances the newest level and drops the progress string at once.
    EXPECT_TRUE(board().sucflag);
    EXPECT_EQ(latestLevel(), 1);
    EXPECT_EQ(progress(), "<none>");
    // The panel is not there yet when the level is already stored as solved, so leaving the game
    // in between does not lose the step to level 1.
    EXPECT_EQ(finishPanels(), 0);
    app->runFor(4);
    EXPECT_EQ(finishPanels(), 1);
    // The level's end uploads the progress (the wallet uploads its own changes too).
    ASSERT_FALSE(saveSync->syncs.empty());
    EXPECT_EQ(saveSync->syncs.front(), "update");
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(latestLevel(), 1);
    for (auto& word : board().valuearr)
        for (ValueParent* cell : word) EXPECT_EQ(cell->Vtype, 2);
    // A swipe under the overlay is not taken.
    swipeWord("TEA");
    EXPECT_EQ(path(), "");
    EXPECT_EQ(board().vstrF.size(), 3u);
    // More time after the end must not bring up a second panel.
    app->runFor(2);
    EXPECT_EQ(finishPanels(), 1);
}

TEST_F(BoardTest, AHalfSolvedLevelIsRestoredAfterARestart) {
    openBoard();
    swipeWord("EAT");
    app->runFor(3);
    // Vtype is 0 for a hidden letter, 1 for a revealed one and 2 for a letter of a found word.
    // Type 1 is what puts the T into the token T00.
    board().valuearr[0][0]->setValueAndRewardSpecialCoin("T", 1);  // a revealed letter
    board().jiluJINdu();
    EXPECT_EQ(progress(), "EAT;T00,,000,");
    app->step();
    restart();
    GameScene& b = openBoard();
    EXPECT_EQ(b.vstrF, std::vector<std::string>{"EAT"});
    // The count of found words has to be rebuilt along with the list.
    EXPECT_EQ(b.vfnum, 1);
    EXPECT_EQ(b.valuearr[0][0]->Vtype, 1);
    EXPECT_EQ(b.valuearr[0][1]->Vtype, 0);
    for (ValueParent* cell : b.valuearr[1]) EXPECT_EQ(cell->Vtype, 2);
    // Opening the board again must leave the stored string as it was, or a letter could be lost
    // with each restart.
    EXPECT_EQ(progress(), "EAT;T00,,000,");
}

TEST_F(BoardTest, TheSwipePathStepsBackAndIgnoresDuplicates) {
    openBoard();
    KeyParent& t = keyOf("T");
    KeyParent& e = keyOf("E");
    KeyParent& a = keyOf("A");
    pressKey(t);
    moveToKey(e);
    moveToKey(a);
    EXPECT_EQ(path(), "TEA");
    // E is second to last in TEA, so moving onto it takes the A off again. The same rule then
    // shortens TE to T.
    moveToKey(e);
    EXPECT_EQ(path(), "TE");
    moveToKey(t);
    EXPECT_EQ(path(), "T");
    // The finger is still on the last key, which neither adds it twice nor removes it.
    moveToKey(t);
    EXPECT_EQ(path(), "T");
    moveToKey(e);
    moveToKey(a);
    moveToKey(t);  // already in the path, not second-to-last
    EXPECT_EQ(path(), "TEA");
    releaseFinger();
    EXPECT_EQ(path(), "");
    EXPECT_FALSE(KeyParent::press);
}

TEST_F(BoardTest, TheStarWordPaysEachCoinOnceAcrossARestart) {
    // The newest level is stored counting from 0, so 1 opens the second level, whose words are CAT
    // and CAR.
    app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), 1);
    GameScene& b = openBoard("Game2");
    // spWnum is the index of the star word among the level's words, or -1 when no stars are set.
    ASSERT_EQ(b.spWnum, 1);  // CAR, three stars
    EXPECT_TRUE(b.valuearr[1][1]->isSpecialItem);
    b.valuearr[1][1]->setValueAndRewardSpecialCoin("A", 1);
    // Stores the revealed A as type 1, which is how the restarted board can tell that its coin was
    // already paid.
    b.jiluJINdu();
    app->runFor(1);  // the coin flies into the wallet
    EXPECT_EQ(coins(), 1);
    app->step();
    restart();
    GameScene& again = openBoard("Game2");
    EXPECT_EQ(again.valuearr[1][1]->Vtype, 1);
    swipeWord("CAR");
    app->runFor(3);
    // C and R pay now; the restored A paid before the restart.
    EXPECT_EQ(coins(), 1 + 2);
    // The level whose stars are paid out is remembered here; the default of -1 keeps a missing key
    // from passing as level 0.
    EXPECT_EQ(app->engine().prefs().GetInt(ShareClass::SPELEVEL(), -1), 1);
}

TEST_F(BoardTest, AStarLetterRevealedByAHintPaysOnceWhenItsWordIsFound) {
    app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), 1);
    // Here the board stays open between hint and swipe, so the paid A has to be remembered without
    // any reload.
    GameScene& b = openBoard("Game2");
    ASSERT_EQ(b.spWnum, 1);                                  // CAR, three stars
    b.valuearr[1][1]->setValueAndRewardSpecialCoin("A", 1);  // what a hint does to the A
    app->runFor(1);                                          // the coin flies into the wallet
    EXPECT_EQ(coins(), 1);
    swipeWord("CAR");
    app->runFor(3);
    EXPECT_EQ(coins(), 3) << "C and R pay now, the A paid when the hint showed it";
}

// Once a level's star coins are paid, losing its progress string (a word-test group clears it,
// for one) must not arm the stars again.
TEST_F(BoardTest, StarsAreNotArmedAgainOnALevelWhoseStarsWerePaid) {
    auto& prefs = app->engine().prefs();
    prefs.SetInt(LevelManager::GetLatestLevelPrefKey(0), 1);
    // Marks the stars of level 1 as paid, so opening that same level sets spWnum to -1 and CAR
    // earns nothing.
    prefs.SetInt(ShareClass::SPELEVEL(), 1);
    prefs.DeleteKey(ShareClass::FINISHWORD());
    GameScene& b = openBoard("Game2");
    EXPECT_EQ(b.spWnum, -1);
    for (auto& word : b.valuearr)
        for (auto* cell : word) EXPECT_FALSE(cell->isSpecialItem);
    swipeWord("CAR");
    app->runFor(3);
    EXPECT_EQ(coins(), 0);
}

TEST_F(BoardTest, ReplaysChangeNeitherTheNewestLevelNorItsProgress) {
    app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), 1);
    app->engine().prefs().SetString(ShareClass::FINISHWORD(), "CAT;,000,");
    // Opens level 0 while level 1 is the newest, which makes it a replay. The stored CAT belongs
    // to the newest level and must not show up among this board's found words.
    openBoard("Game2", 0);
    EXPECT_TRUE(board().vstrF.empty());
    ShareClass::Pack = 3;
    for (const char* w : {"TEA", "EAT", "ATE"}) swipeWord(w);
    app->runFor(4);
    EXPECT_EQ(finishPanels(), 1);
    EXPECT_EQ(latestLevel(), 1);
    EXPECT_EQ(progress(), "CAT;,000,");
    EXPECT_EQ(ShareClass::Pack, 3);
    EXPECT_EQ(board().spWnum, -1);
}

TEST_F(BoardTest, TheClassicBoardPlaysTheSameLevel) {
    GameScene& b = openBoard("Game");
    EXPECT_EQ(b.keylist.size(), 3u);
    swipeWord("TEA");
    EXPECT_EQ(b.lastWord, WordKind::Grid);
    EXPECT_EQ(progress(), "TEA;,000,000,");
}

TEST_F(BoardTest, PastTheLastLevelOrWithoutLevelsTheBoardGoesHome) {
    testing_support::LogCapture log;
    openBoard("Game2", 1);
    board().skiplevel();
    // The second count below is 2 because the same log capture covers both trips home.
    EXPECT_EQ(latestLevel(), 0);  // the skipped level 1 was not the newest
    EXPECT_EQ(log.count("going home to 'Start2'"), 1u);
    useLevels({});
    ShareClass::guan = -1;
    app->engine().scenes().LoadScene("Game2");
    app->step(2);
    EXPECT_EQ(log.count("going home to 'Start2'"), 2u);
}

TEST_F(BoardTest, ALevelThatCannotBeLaidOutIsLoggedAndLeft) {
    auto broken = board_testing::DefaultLevels();
    broken[0].level.PuzzleItems[0].column = 2;  // TEA would run off its 3 columns
    useLevels(broken);
    testing_support::LogCapture log;
    app->engine().scenes().LoadScene("Game2");
    app->step(2);
    EXPECT_EQ(log.count("going home to 'Start2'"), 1u);
    // Either outcome is fine: the board is already gone, or it is still there but never got any
    // keys.
    EXPECT_TRUE(!GameScene::single || GameScene::single->keylist.empty());
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Board", "leaves the grid"));
}

TEST_F(BoardTest, AReleaseWithTheBackKeyUnderTheLoadingMaskEndsThePath) {
    openBoard();
    pressKey(keyOf("T"));
    moveToKey(keyOf("E"));
    ads->loadingShow = true;
    app->back();
    // The release must still clear the path and the shared press flag, or the next touch would
    // start with a finger that seems to be down.
    releaseFinger();
    EXPECT_FALSE(KeyParent::press);
    EXPECT_EQ(path(), "");
}

TEST_F(BoardTest, AnyNewNewestLevelDropsTheProgressString) {
    auto& prefs = app->engine().prefs();
    openBoard();
    swipeWord("TEA");
    EXPECT_NE(progress(), "<none>");
    LevelManager::SetLatestLevel(3);
    EXPECT_EQ(progress(), "<none>");
    // Puts a string back by hand to show that setting the same level again does not count as a
    // change.
    prefs.SetString(ShareClass::FINISHWORD(), "EAT;,,000,");
    LevelManager::SetLatestLevel(3);  // unchanged: kept
    EXPECT_EQ(progress(), "EAT;,,000,");
}

TEST_F(BoardTest, FromLevelThreeAWrongWordStillGetsItsNoticeAndShakeUnlessAHintGuideOpens) {
    // The hint guide is due (never seen, past the second level); whether it takes over the
    // feedback depends on whether it really opens.
    useLevels(board_testing::PackEndLevels());
    for (bool guideOpens : {false, true}) {
        SCOPED_TRACE(guideOpens ? "the guide opens" : "no guide");
        // Makes the guide due again, since each pass needs it unseen.
        app->engine().prefs().DeleteKey("hintyd");
        app->engine().prefs().SetInt(LevelManager::GetLatestLevelPrefKey(0), 3);
        guides->hintGuideOpens = guideOpens;
        guides->hintGuides = 0;
        openBoard("Game2");
        ASSERT_EQ(ShareClass::guan, 3);
        swipeWord("TE");
        EXPECT_EQ(board().lastWord, WordKind::WrongLength);
        // The guide is asked for in both passes; only its answer decides whether the notice and
        // the shake are left out.
        EXPECT_EQ(guides->hintGuides, 1);
        EXPECT_EQ(noticeShown(), guideOpens ? "" : "Wrong Word Length!");
        EXPECT_EQ(board().xText->flightsRunning(), guideOpens ? 0 : 1);  // the shake
        // Lets the first shake end, so that the count after AET belongs to the second swipe.
        app->runFor(1.5);
        swipeWord("AET");
        EXPECT_EQ(board().lastWord, WordKind::Wrong);
        EXPECT_EQ(board().xText->flightsRunning(), guideOpens ? 0 : 1);
        app->runFor(1.5);
    }
}

}  // namespace
