// The classic and theme board screens: how a level comes in, how a restored solved level ends,
// the skip button's clock, the live look switch, the cell meaning tap and the booster's looks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteSet.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/board/Epanl.h"
#include "game/puzzle/board/Game2Control.h"
#include "game/puzzle/board/GameControl.h"
#include "game/puzzle/board/Generalfunction.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/Letters.h"
#include "game/puzzle/board/Theme_change.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/guli.h"
#include "game/puzzle/board/themebtn.h"
#include "game/puzzle/finish/scjinbi.h"
#include "game/puzzle/map/ThemesQiehuan.h"
#include "game/puzzle/hints/Dicyd.h"
#include "game/puzzle/hints/Guides.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::model::LevelManager;

// Adds to the fixture a way to catch a board as soon as it has its keys, before they have settled,
// and access to scene objects by path.
class BoardScreensTest : public board_testing::BoardTest {
protected:
    void setLatest(int level) { LevelManager::SetLatestLevel(level); }
    // Loads the scene and runs frames until the board has set up its level.
    GameScene& loadOnly(const std::string& scene, int level = -1) {
        ShareClass::guan = level;
        // A theme board keeps look 2 when the test chose it.
        if (scene == "Game")
            ShareClass::Theme = 0;
        else if (ShareClass::Theme == 0)
            ShareClass::Theme = 1;
        app->engine().scenes().LoadScene(scene);
        app->step();  // the old scene goes at the end of this frame
        // The old board also has keys, so without the frame above this wait could end at once on
        // the wrong board.
        EXPECT_TRUE(
            app->runUntil([] { return GameScene::single && !GameScene::single->keylist.empty(); }, 1));
        return board();
    }
    // By path from the scene's canvas, inactive objects included.
    engine::GameObject& object(const char* path) {
        // The search starts at the board's parent, so it also reaches objects beside the board,
        // such as "Background". A wrong path throws instead of giving null.
        auto* canvas = board().gameObject().parent();
        auto* o = canvas ? canvas->find(path) : nullptr;
        if (!o) throw std::runtime_error(std::string("no ") + path);
        return *o;
    }
    // The object must have a place on the screen; the result is used without a check.
    void tapObject(engine::GameObject& o) { app->tap(*testing_support::HeadlessApp::screenCenterOf(o)); }
    // Fills the cells that are still empty (Vtype 0). Cell k of valuearr[i] takes letter k of
    // vstr[i], so for CAT cell 1 gets A. The board is not asked whether it is finished; the tests
    // bring that about themselves.
    void revealAllCells() {
        for (size_t i = 0; i < board().valuearr.size(); ++i) {
            auto letters = ::board::Letters(board().vstr[i]);
            for (size_t k = 0; k < board().valuearr[i].size(); ++k)
                if (board().valuearr[i][k]->Vtype == 0)
                    board().valuearr[i][k]->setValueAndRewardSpecialCoin(letters[k], 1);
        }
    }
    // The badge is the parent of the key's number text. Null means that the key has no such text.
    static engine::GameObject* badgeOf(KeyParent& key) {
        return key.NumInGameT ? key.NumInGameT->gameObject().parent() : nullptr;
    }
};

TEST_F(BoardScreensTest, TheClassicKeyPanelSlidesInAndItsKeysGrowInPlace) {
    setLatest(1);
    loadOnly("Game", 0);
    auto& panel = object("KeyPanl").rectTransform();
    EXPECT_LT(panel.anchoredPosition.y, -1200);
    std::vector<engine::Vec2> slots;
    // The places are noted before the slide. Keys that only grow keep their x within the panel,
    // while the panel itself does the moving.
    for (KeyParent* key : board().keylist) slots.push_back(key->rectTransform().anchoredPosition);
    // Starts far below the resting place of -580, so the maximum can only come from the slide.
    float highest = -2000;
    for (int i = 0; i < 60; ++i) {
        app->step();
        highest = std::max(highest, panel.anchoredPosition.y);
    }
    // An out-back ease passes its place and comes back to it.
    EXPECT_GT(highest, -580.f);
    EXPECT_FLOAT_EQ(panel.anchoredPosition.y, -580);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_FLOAT_EQ(board().keylist[i]->rectTransform().localScale.x, 1);
        EXPECT_FLOAT_EQ(board().keylist[i]->rectTransform().anchoredPosition.x, slots[i].x);
    }
    // The next level slides in again from below.
    board().skiplevel();
    app->step();
    EXPECT_LT(panel.anchoredPosition.y, -1300);
}

// The times bracket the entry: at 0.3 seconds the keys still wait at scale 0.01, at 0.4 they are
// on their way, and at 0.9 they stand in their slots.
TEST_F(BoardScreensTest, ThemeKeysWaitThenFlyInExceptOnTheFirstLevel) {
    setLatest(1);
    loadOnly("Game2", 1);
    auto scaleOf = [&](size_t i) { return board().keylist[i]->rectTransform().localScale.x; };
    std::vector<engine::Vec2> first;
    for (KeyParent* key : board().keylist) first.push_back(key->rectTransform().anchoredPosition);
    app->runFor(0.3);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(scaleOf(i), 0.01f) << "still waiting";
    app->runFor(0.1);
    EXPECT_LT(scaleOf(0), 0.9f) << "flying in from the centre";
    app->runFor(0.5);
    // The wheel is shuffled, so a key may lie on any slot, within half a unit; which one is not
    // checked.
    auto slots = Generalfunction::WheelSlots(int(first.size()), float(Game2Control::kRadius));
    for (KeyParent* key : board().keylist) {
        EXPECT_NEAR(key->rectTransform().localScale.x, 1, 1e-3);
        bool onSlot = false;
        for (auto s : slots)
            onSlot = onSlot || (std::abs(s.x - key->rectTransform().anchoredPosition.x) < 0.5f &&
                                std::abs(s.y - key->rectTransform().anchoredPosition.y) < 0.5f);
        EXPECT_TRUE(onSlot);
    }
    // With the latest level at 1 this is no first game, so no guide has been asked for.
    EXPECT_EQ(guides->firstSwipeGuides, 0);

    // The very first level: full size at once, no flight, and the first-swipe guide.
    setLatest(0);
    loadOnly("Game2", 0);
    for (KeyParent* key : board().keylist) EXPECT_FLOAT_EQ(key->rectTransform().localScale.x, 1);
    std::vector<engine::Vec2> placed;
    for (KeyParent* key : board().keylist) placed.push_back(key->rectTransform().anchoredPosition);
    // One second is longer than the whole fly-in, so keys that have not moved by then never took
    // off.
    app->runFor(1.0);
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_FLOAT_EQ(board().keylist[i]->rectTransform().anchoredPosition.x, placed[i].x);
    EXPECT_EQ(guides->firstSwipeGuides, 1);
    app->engine().prefs().SetInt("huaciyd", 1);
    loadOnly("Game2", 0);
    // The recorder lives on across scene loads, so a count that stays at 1 means the second load
    // asked for no guide.
    EXPECT_EQ(guides->firstSwipeGuides, 1) << "once the guide is done";
}

TEST_F(BoardScreensTest, OnlyABoardWithNoEmptyCellEndsItself) {
    struct Row {
        const char* name;
        bool fillAll;
        bool solvedBefore;
        bool ends;
    };
    const Row rows[] = {
        {"every cell revealed", true, false, true},
        {"one cell still empty", false, false, false},
        {"already solved by its last word", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, because the row that ends the level moves the latest level on to
        // 2.
        setLatest(1);
        auto& b = static_cast<Game2Control&>(openBoard("Game2", 1));
        revealAllCells();
        // Empties the A of CAT, which no other word crosses. The first cell would not do, since
        // CAT and CAR share its C.
        if (!row.fillAll) b.valuearr[0][1]->setValue("", 0), b.valuearr[0][1]->Vtype = 0;
        // Set after the cells are filled and before the check, so the third row meets a full board
        // that already counts as solved.
        b.sucflag = row.solvedBefore;
        b.CheckAllValueBtnState();
        EXPECT_EQ(b.sucflag, row.ends || row.solvedBefore);
        app->runFor(2);
        EXPECT_EQ(finishPanels(), row.ends ? 1 : 0);
        if (row.ends) {
            EXPECT_EQ(latestLevel(), 2);
            // Once the level has ended, the keys have shrunk back to the scale they wait at before
            // a fly-in.
            for (KeyParent* key : b.keylist) EXPECT_FLOAT_EQ(key->rectTransform().localScale.x, 0.01f);
        }
    }
}

TEST_F(BoardScreensTest, ARestoredLevelWithEveryCellRevealedEndsAfterTheFlyIn) {
    setLatest(1);
    openBoard("Game2", 1);
    revealAllCells();
    // Saves the revealed cells, so that the board opened after the restart comes up full although
    // no word was swiped.
    board().jiluJINdu();
    app->step();
    restart();
    loadOnly("Game2", 1);
    app->runFor(0.8);
    // The end is held back until the keys have landed: not yet at 0.8 seconds, done by 0.9.
    EXPECT_FALSE(board().sucflag);
    app->runFor(0.1);
    EXPECT_TRUE(board().sucflag);
    // Ending the level removes its saved progress, so it cannot be restored as solved a second
    // time.
    EXPECT_EQ(progress(), "<none>");
    app->runFor(2);
    EXPECT_EQ(finishPanels(), 1);
}

TEST_F(BoardScreensTest, TheSkipButtonShowsWhenTheLevelsTimeIsUpAndPaysByRevealing) {
    // Set before the load, as the board starts the level's clock while it sets up. With 120 the
    // button appears between 179.5 and 180.5 seconds; with 0, further down, between 299.5 and
    // 300.5.
    strategies->spendTime = 120;
    setLatest(1);
    auto& b = static_cast<Game2Control&>(loadOnly("Game2", 1));
    auto& skip = object("SkipBtn");
    app->runFor(179.5, 0.25);
    EXPECT_FALSE(skip.activeSelf());
    EXPECT_TRUE(strategies->skipLog.empty());
    app->runFor(1.0, 0.25);
    EXPECT_TRUE(skip.activeSelf());
    EXPECT_EQ(strategies->skipLog, std::vector<std::string>{"show"});

    tapObject(skip);
    EXPECT_EQ(strategies->skipLog, (std::vector<std::string>{"show", "tap"}));

    // Paid: every word fills without praise and the level ends as usual.
    const size_t praised = guli::single->shown().size();
    // The recording service only logs the tap and completes no purchase, so the paid outcome is
    // called by hand.
    b.OnSkipLevelPlay();
    EXPECT_TRUE(b.isSkip);
    app->runFor(6);
    EXPECT_FALSE(b.isSkip);
    EXPECT_EQ(b.vstrF.size(), b.vstr.size());
    // The number of praises is the same as before the skip, though every word has been filled in
    // since.
    EXPECT_EQ(guli::single->shown().size(), praised);
    EXPECT_EQ(finishPanels(), 1);
    EXPECT_EQ(strategies->skipLog.back(), "buy");

    // The next level hides the button and starts its own clock.
    strategies->spendTime = 0;
    // Readies the same board for its next level. `spendTime` is changed first so that the new
    // clock starts from it.
    b.sucClear();
    EXPECT_FALSE(skip.activeSelf());
    app->runFor(299.5, 0.25);
    EXPECT_FALSE(skip.activeSelf());
    app->runFor(1.0, 0.25);
    EXPECT_TRUE(skip.activeSelf());
}

TEST_F(BoardScreensTest, TheThemeLookSwitchesLiveAndKeepsTheBoard) {
    setLatest(1);
    GameScene& b = openBoard("Game2", 1);
    // One word is found before the switch, so there is progress that the switch could lose.
    swipeWord("CAT");
    app->runFor(2);
    auto* change = Theme_change::single.get();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->type, 1);
    auto set = app->engine().resources().loadSpriteSet("Sprite/theme");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->size(), 26u);
    auto& background = *object("Background").GetComponent<engine::Image>();
    EXPECT_EQ(background.sprite(), set->frame("theme-bj-01"));

    std::vector<std::string> letters;
    for (KeyParent* key : b.keylist) letters.push_back(key->tvalue());
    // A copy, so the later comparison is with the words as they were before the switch.
    const auto found = b.vstrF;
    change->changeTheme(2);
    EXPECT_EQ(background.sprite(), set->frame("theme-bj-02"));
    EXPECT_EQ(object("HintBtn/Lamp").GetComponent<engine::Image>()->sprite(), set->frame("theme-deng-02"));
    EXPECT_EQ(object("ShuffleBtn").GetComponent<engine::Image>()->sprite(), set->frame("theme-shuff1-02"));
    auto* press = object("BuyKeyBtn").GetComponent<themebtn>();
    ASSERT_EQ(press->sp.size(), 2u);
    EXPECT_EQ(press->sp[1], "Sprite/theme#theme-buykey2-02");
    // Same board, same level, same words found; nothing was reloaded.
    EXPECT_EQ(GameScene::single.get(), &b);
    EXPECT_EQ(b.vstrF, found);
    std::vector<std::string> after;
    for (KeyParent* key : b.keylist) after.push_back(key->tvalue());
    EXPECT_EQ(after, letters);
    // CAR was still open, so accepting it as a grid word shows that the board plays on after the
    // switch.
    swipeWord("CAR");
    EXPECT_EQ(b.lastWord, WordKind::Grid);

    // The look already shown: nothing happens.
    background.setSprite(engine::SpritePtr{});
    change->changeTheme(2);
    EXPECT_EQ(background.sprite(), nullptr);
    // The chooser on the board switches back to look 1.
    ThemesQiehuan::changeLook.raise(1);
    EXPECT_EQ(change->type, 1);
    EXPECT_EQ(background.sprite(), set->frame("theme-bj-01"));

    // A board opened in look 2 shows it from the start.
    ShareClass::Theme = 2;
    // loadOnly keeps the look 2 chosen above, where openBoard would set it back to 1.
    loadOnly("Game2", 1);
    app->step();
    EXPECT_EQ(Theme_change::single->type, 2);
    EXPECT_EQ(object("Background").GetComponent<engine::Image>()->sprite(), set->frame("theme-bj-02"));
}

TEST_F(BoardScreensTest, ATappedCellOffersTheMeaningOfItsWord) {
    openBoard("Game2");
    swipeWord("TEA");
    app->runFor(2);
    ValueParent& filled = *board().valuearr[0][1];  // TEA, found
    ValueParent& empty = *board().valuearr[1][0];   // EAT, open
    // Reveals the T of EAT without finding the word, which leaves cells 0 and 1 open.
    board().valuearr[1][2]->setValueAndRewardSpecialCoin("T", 1);
    tapObject(filled.gameObject());
    tapObject(empty.gameObject());
    ASSERT_EQ(dictionary->meanings.size(), 2u);
    // A found word comes with an empty list; an open one comes with the indexes of its empty
    // cells.
    EXPECT_EQ(dictionary->meanings[0], (std::pair<std::string, std::vector<int>>{"TEA", {}}));
    EXPECT_EQ(dictionary->meanings[1], (std::pair<std::string, std::vector<int>>{"EAT", {0, 1}}));

    // Under the definition tutorial the look-up is free and the tutorial closes; under any
    // other panel, and in any other language, a tap does nothing.
    struct Row {
        const char* panel;
        int language;
        bool offered;
        std::vector<int> cells;
    };
    const Row rows[] = {
        {"Dicyd", 0, true, {}},
        {"hintyd", 0, false, {}},
        {nullptr, 1, false, {}},
    };
    // The shipped hint tools answer which word the tutorial lifted.
    GameServices::current().guides.provide(std::make_unique<Guides>());
    // The recording guides have been replaced by now, so `guides` must not be used from here on.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.panel ? row.panel : "-");
        dictionary->meanings.clear();
        // The tutorial's word is TEA while the tapped cell belongs to EAT. The first row expects
        // no cells, although EAT has two open.
        Dicyd::word = board().vstr[0];
        ShareClass::languenow = row.language;
        if (row.panel) {
            tanchuang& p = *board().epanl;
            // One panel plays every popup: it is made the top one, and then its list entry is
            // renamed, because the board tells the popups apart by that name.
            p.gameObject().SetActive(true);
            tanchuang::nowPopup(&p);
            tanchuang::nowList.back().name =
                row.panel == std::string("Dicyd") ? SkinnedLoads::PanelName(PanelOpen::Dicyd) : row.panel;
        }
        // Calls the handler directly, so the result does not depend on how the popup on top would
        // treat a touch.
        static_cast<gameCtroP&>(board()).CiJieshi(empty);
        EXPECT_EQ(dictionary->meanings.size(), row.offered ? 1u : 0u);
        if (row.offered) {
            EXPECT_EQ(dictionary->meanings[0].second, row.cells);
        }
        app->runFor(0.5);
        // The popup list and the language are static and would otherwise carry over into the next
        // row.
        tanchuang::nowList.clear();
        ShareClass::languenow = 0;
    }
}

TEST_F(BoardScreensTest, BoosterButtonLooksAndBadgesInTheShippedScenes) {
    // Seventeen levels make index 16 valid. The rows sit on both sides of the limit: the booster
    // is closed at 15 and opens at 16.
    useLevels(std::vector<board_testing::FixtureLevel>(17, board_testing::DefaultLevels()[0]));
    struct Row {
        const char* scene;
        int level;
        bool bought;
        bool buttonShown;  // classic: the button; theme: the price text
        bool disabled;
    };
    const Row rows[] = {
        {"Game", 15, false, false, true},  {"Game", 16, false, true, false},  {"Game", 16, true, true, true},
        {"Game2", 15, false, false, true}, {"Game2", 16, false, true, false}, {"Game2", 16, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + " " + std::to_string(row.level) +
                     (row.bought ? " bought" : ""));
        // The pref holds the level the booster was bought for, so 16 marks it as bought on level
        // 16. It is deleted otherwise, since an earlier row may have left it.
        auto& prefs = app->engine().prefs();
        if (row.bought)
            prefs.SetInt("buykeynumlevel4_6", row.level);
        else
            prefs.DeleteKey("buykeynumlevel4_6");
        GameScene& b = openBoard(row.scene, row.level);
        EXPECT_EQ(b.boosterDisabled, row.disabled);
        auto& button = object("BuyKeyBtn");
        if (std::string(row.scene) == "Game") {
            EXPECT_EQ(button.activeSelf(), row.buttonShown);
            // On the classic board a bought booster stays visible but dimmed, whereas below level
            // 16 the button is hidden altogether.
            EXPECT_FLOAT_EQ(button.GetComponent<engine::CanvasGroup>()->alpha, row.disabled ? 0.4f : 1.f);
        } else {
            EXPECT_EQ(object("BuyKeyBtn/Price").activeSelf(), row.buttonShown);
            EXPECT_EQ(object("BuyKeyBtn/Cover").activeSelf(), row.disabled);
            EXPECT_EQ(object("BuyKeyBtn/Price").GetComponent<engine::Text>()->text, "250");
        }
        for (KeyParent* key : b.keylist) {
            engine::GameObject* badge = badgeOf(*key);
            ASSERT_NE(badge, nullptr) << "the key template's badge reference resolves";
            EXPECT_TRUE(badge->activeInHierarchy());
            // A badge is active from the start and is hidden by scale 0 alone until the booster is
            // bought.
            EXPECT_FLOAT_EQ(badge->rectTransform().localScale.x, row.bought ? 1.f : 0.f);
            if (row.bought) {
                // T, E and A each occur once in TEA, EAT and ATE, so every key shows 3.
                EXPECT_EQ(key->NumInGameT->text, "3");
            }
        }
    }

    // Bought with the button itself: the price is taken and the badges pop up.
    for (const char* scene : {"Game", "Game2"}) {
        SCOPED_TRACE(scene);
        app->engine().prefs().DeleteKey("buykeynumlevel4_6");
        app->engine().prefs().SetInt("Totalcoin", 300);
        GameScene& b = openBoard(scene, 16);
        tapObject(object("BuyKeyBtn"));
        // The price is 250, so 300 coins leave 50.
        EXPECT_EQ(coins(), 50);
        // Counts the badge copies directly under the button. They start there, one for each key of
        // the wheel, and are gone once they have landed.
        auto flying = [&] {
            size_t n = 0;
            auto& button = object("BuyKeyBtn");
            for (size_t i = 0; i < button.childCount(); ++i)
                n += button.child(i)->name() == "BuyBadge(Clone)" ? 1 : 0;
            return n;
        };
        EXPECT_EQ(flying(), b.keylist.size()) << "a badge flies to every key";
        app->runFor(1.0);
        EXPECT_EQ(flying(), 0u);
        EXPECT_TRUE(KeyParent::buykey);
        EXPECT_TRUE(b.boosterDisabled);
        for (KeyParent* key : b.keylist) EXPECT_FLOAT_EQ(badgeOf(*key)->rectTransform().localScale.x, 1);
    }
}

TEST_F(BoardScreensTest, TheBoardScenesCarryTheCoinCounterThatPaysForTheBooster) {
    useLevels(std::vector<board_testing::FixtureLevel>(17, board_testing::DefaultLevels()[0]));
    for (const char* scene : {"Game", "Game2", "Game2_New"}) {
        SCOPED_TRACE(scene);
        // The scene before has bought the booster for this same level, and a bought booster could
        // not be paid for again.
        app->engine().prefs().DeleteKey("buykeynumlevel4_6");
        app->engine().prefs().SetInt("Totalcoin", 400);
        openBoard(scene, 16);
        ASSERT_NE(scjinbi::single.get(), nullptr);
        EXPECT_EQ(scjinbi::single->jinbitext->text, "400");
        tapObject(object("BuyKeyBtn"));
        // The stored coins and the counter's text are checked separately, straight after the tap:
        // 400 less 250 is 150 in both.
        EXPECT_EQ(app->engine().prefs().GetInt("Totalcoin", 0), 150);
        EXPECT_EQ(scjinbi::single->jinbitext->text, "150");
    }
}

TEST_F(BoardScreensTest, AFailingThemeSetUpIsLoggedAndGoesHome) {
    setLatest(1);
    // Makes the skip offer fail while the board sets up, so it has to be chosen before the scene
    // loads.
    strategies->failSkipStart = true;
    testing_support::LogCapture log;
    ShareClass::guan = 1;
    // Loaded by hand, because openBoard returns the board and throws when there is none.
    app->engine().scenes().LoadScene("Game2");
    app->step(2);
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Board", "skip offer unavailable"));
    // A half-built board is never left to play on.
    EXPECT_EQ(log.count("going home to 'Start2'"), 1u);
    // Allows up to ten rounds of half a second, five seconds of frame time, with the background
    // loads finished after each round. It stops as soon as the home scene is active.
    for (int i = 0; i < 10 && app->engine().scenes().activeSceneName() != "Start2"; ++i) {
        app->runFor(0.5);
        ASSERT_TRUE(app->finishLoads());
    }
    EXPECT_EQ(app->engine().scenes().activeSceneName(), "Start2");
}

}  // namespace
