/*
 * Plays the word board through simulated touches and checks what the player gets in return:
 * preview letters, notices, praise images, hint shakes, the bonus-word panel, hints and letter
 * counts. A case opens a board, swipes or taps, lets simulated time run, then reads the board's
 * objects and static counters. The waits matter, since notices, letter flights and shakes finish
 * well after the swipe. Preferences are written before openBoard() so that the new board finds
 * them, and restart() shows what survives in saved progress.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "game/puzzle/board/Epanl.h"
#include "game/puzzle/board/HintshakeP.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/guli.h"
#include "game/puzzle/board/tishi.h"
#include "tests/game/BoardFixture.h"

namespace {

using board_testing::BoardTest;

class BoardFeedbackTest : public BoardTest {
protected:
    tishi& notice() {
        auto* n = tishi::single.get();
        if (!n) throw std::runtime_error("no notice");
        return *n;
    }
    // A notice counts as shown by its scale, whatever its opacity. BonusPanelTest calls a function
    // of the same name that yields the notice's text instead.
    bool noticeShown() { return notice().rectTransform().localScale.x == 1; }
    // The button may carry either of two shake components, both reached through HintshakeP. A
    // missing piece throws, which gtest reports as a failure of this test, where a null
    // dereference would end the whole run.
    HintshakeP& hintButton() {
        auto* button = app->find("HintBtn");
        if (!button) throw std::runtime_error("no hint button");
        HintshakeP* shake = button->GetComponent<theme_hintshake>();
        if (!shake) shake = button->GetComponent<hintBtnshake>();
        if (!shake) throw std::runtime_error("no hint shake");
        return *shake;
    }
};

// The word being spelt sits inside its dark box, on both boards.
TEST_F(BoardFeedbackTest, ThePreviewLettersSitInTheirBox) {
    openBoard("Game2");
    pressKey(keyOf("T"));
    moveToKey(keyOf("E"));
    auto& box = app->find("Preview/Rect")->rectTransform();
    ASSERT_TRUE(box.gameObject().activeInHierarchy());
    engine::Rect area = box.worldRect();
    int letters = 0;
    for (size_t i = 0; i < box.gameObject().childCount(); ++i) {
        engine::GameObject* letter = box.gameObject().child(i);
        // Hidden children are passed over, and the count after the loop keeps an empty preview
        // from passing: T and E make two.
        if (!letter->activeSelf()) continue;
        ++letters;
        auto& r = letter->rectTransform();
        engine::Vec2 centre = r.localToWorld().apply(r.rect().center());
        EXPECT_TRUE(area.contains(centre)) << "a letter at " << centre.x << "," << centre.y;
    }
    EXPECT_EQ(letters, 2);
    releaseFinger();
}

TEST_F(BoardFeedbackTest, NoticesShowTheirTextThenFadeAway) {
    openBoard();
    // Finding ETA here makes the later ETA a duplicate; 0.6 seconds covers its letters' flight, 3
    // x 0.1 + 0.3.
    swipeWord("ETA");
    app->runFor(0.6);
    struct Row {
        const char* swipe;
        const char* text;  // the English text of the notice
    };
    const Row rows[] = {{"TE", "Wrong Word Length!"}, {"ETA", "Duplicate Bonus Word!"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.swipe);
        swipeWord(row.swipe);
        EXPECT_TRUE(noticeShown());
        EXPECT_EQ(notice().tex->text, row.text);
        // At 1.2 seconds the notice is fading but still there; by 1.7 it is gone and its alpha is
        // back at 1, ready for the next text.
        app->runFor(1.2);
        EXPECT_TRUE(noticeShown());
        EXPECT_LT(notice().Cangroup->alpha, 1.f);
        app->runFor(0.5);
        EXPECT_FALSE(noticeShown());
        EXPECT_EQ(notice().Cangroup->alpha, 1.f);
    }
}

TEST_F(BoardFeedbackTest, ANewSwipeEndsOnlyTheNoticesFade) {
    openBoard();
    auto& title = app->find("Title")->rectTransform();
    // An unrelated five-second tween that must survive: hiding the notice has to end its own fade
    // without stopping other tweens or jumping them to their end value, here 2.
    auto other = app->engine().tweens().play(engine::tweenScale(title, 2.f, 5.0));
    swipeWord("TE");
    ASSERT_TRUE(noticeShown());
    pressKey(keyOf("T"));
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(notice().Cangroup->alpha, 1.f);
    EXPECT_TRUE(other.IsActive());
    EXPECT_LT(title.localScale.x, 2.f);
    releaseFinger();
}

TEST_F(BoardFeedbackTest, FiveWrongWordsInARowShakeTheHintButtonOnce) {
    // The second board opens the same level with TEA already found.
    for (auto [scene, fresh] : {std::pair{"Game2", "TEA"}, std::pair{"Game", "EAT"}}) {
        SCOPED_TRACE(scene);
        openBoard(scene);
        auto& button = hintButton();
        for (int i = 0; i < 4; ++i) swipeWord("AET");
        swipeWord(fresh);  // a found word starts the count again
        // Eight wrong words so far, but the longest run is four, so there is no shake yet. The
        // next one makes five, shakes the button once and puts cuowunum back to 0.
        for (int i = 0; i < 4; ++i) swipeWord("AET");
        app->runFor(0.5);
        EXPECT_EQ(button.shakes(), 0);
        swipeWord("AET");
        app->runFor(1.0);
        EXPECT_EQ(button.shakes(), 1);
        EXPECT_EQ(HintshakeP::cuowunum, 0);
    }
}

TEST_F(BoardFeedbackTest, TheIdleShakeComesTwelveTicksAfterTheLastRelease) {
    openBoard();
    auto& button = hintButton();
    releaseFinger();
    app->runFor(10.9);
    EXPECT_EQ(button.shakes(), 0);
    app->runFor(1.2);
    EXPECT_EQ(button.shakes(), 1);

    // Holding the finger down does not restart the count.
    pressKey(keyOf("T"));
    // The count runs on from the first shake, so the second falls due about twelve seconds later
    // although the finger is still down.
    app->runFor(12.1);
    EXPECT_EQ(button.shakes(), 2);
    releaseFinger();

    // The count pauses under the overlay and resumes where it stopped.
    app->runFor(5.0);
    ShareClass::zhepanlset(true);
    app->runFor(60.0);
    ShareClass::zhepanlset(false);
    app->runFor(0.5);
    EXPECT_EQ(button.shakes(), 2);
    // The 5.0 and 0.5 seconds outside the overlay make 5.5, and 7.0 more pass the twelve; the 60
    // under the overlay do not count.
    app->runFor(7.0);
    EXPECT_EQ(button.shakes(), 3);
}

TEST_F(BoardFeedbackTest, SixPraisesInARowAreAllDifferent) {
    openBoard();
    auto& praise = *guli::single;
    for (int i = 0; i < 3 * guli::kPraiseImages; ++i) {
        praise.guliAction();
        app->runFor(0.1);
    }
    const auto& shown = praise.shown();
    ASSERT_EQ(shown.size(), size_t(3 * guli::kPraiseImages));
    for (size_t cycle = 0; cycle < 3; ++cycle) {
        // Cuts the record into runs of six; six entries can give a set of six values only if none
        // repeats.
        std::set<int> images(shown.begin() + long(cycle * 6), shown.begin() + long(cycle * 6 + 6));
        EXPECT_EQ(images, (std::set<int>{1, 2, 3, 4, 5, 6})) << "cycle " << cycle;
    }
    // Every item goes back to its pool when it has played.
    app->runFor(2.0);
    auto* parent = app->find("Praise");
    int visible = 0;
    for (size_t i = 0; i < parent->childCount(); ++i) visible += parent->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(visible, 0);
    // Finished items stay as hidden children, so another praise reuses one and the child count
    // grows by the bonus item alone.
    size_t made = parent->childCount();
    praise.guliAction();
    praise.bonusguli();
    EXPECT_EQ(parent->childCount(), made + 1);  // the first bonus item is new
}

TEST_F(BoardFeedbackTest, AFoundWordAndABonusWordPopUpTheirImages) {
    openBoard();
    swipeWord("TEA");
    app->runFor(2.0);
    EXPECT_EQ(guli::single->shown().size(), 1u);
    const size_t before = app->find("Praise")->childCount();
    swipeWord("ETA");
    // Once the letters have flown to the bonus button: 3 letters x 0.1 + 0.3 seconds.
    app->runFor(0.5);
    EXPECT_EQ(app->find("Praise")->childCount(), before) << "not before the letters arrive";
    app->runFor(0.2);
    EXPECT_GE(app->find("Praise")->childCount(), 2u);
}

}  // namespace

namespace {

using board_testing::BoardTest;

class BonusPanelTest : public BoardTest {
protected:
    Epanl& panel() { return *board().epanl; }
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (auto& entry : panel().dangq)
            if (entry && entry->text) out.push_back(entry->text->text);
        return out;
    }
    engine::Vec2 centre(const char* path) {
        return *testing_support::HeadlessApp::screenCenterOf(*app->find(path));
    }
};

TEST_F(BonusPanelTest, AFoundBonusWordIsListedAgainAfterARestart) {
    openBoard();
    swipeWord("ETA");
    EXPECT_TRUE(panel().Etextp) << "tpl";
    EXPECT_TRUE(panel().Gridtran) << "grid";
    EXPECT_EQ(panel().dangq.size(), 1u);
    EXPECT_EQ(listed(), std::vector<std::string>{"ETA"});
    EXPECT_EQ(Epanl::Ewnum, 1);
    app->runFor(1.0);

    // After the restart the list, Ewnum and Etextps::total must come back from saved progress.
    // Swiping ETA again is then a repeat: it raises the notice and adds no second entry.
    restart();
    openBoard();
    EXPECT_EQ(listed(), std::vector<std::string>{"ETA"});
    EXPECT_EQ(Epanl::Ewnum, 1);
    EXPECT_EQ(Etextps::total, 1);
    EXPECT_EQ(panel().Ewordnum->text, "1");
    swipeWord("ETA");
    EXPECT_EQ(board().lastWord, WordKind::RepeatedBonus);
    EXPECT_EQ(noticeShown(), "Duplicate Bonus Word!");
    EXPECT_EQ(listed().size(), 1u);
}

TEST_F(BonusPanelTest, AClickWithinOneFrameOpensThePanelAndLeavesItOpen) {
    openBoard();
    auto at = centre("BonusBtn");
    // Press and release both come before the next step, so the game meets them in one frame; the
    // release must not count as the outside tap that closes the panel.
    app->press(at);
    app->release(at);
    app->step();
    app->runFor(0.5);
    EXPECT_TRUE(panel().gameObject().activeSelf());
    EXPECT_TRUE(ShareClass::Epanlf);
    // The next tap outside still closes it.
    app->tap(centre("Title"));
    app->runFor(0.5);
    EXPECT_FALSE(panel().gameObject().activeSelf());
}

TEST_F(BonusPanelTest, AReplayedLevelHidesTheButtonAndItsBonusWordsAreWrong) {
    // With 1 stored as the latest level, opening index 0 is a replay. Bonus words earn nothing
    // there, so ETA is judged Wrong and the list stays empty.
    app->engine().prefs().SetInt(quelt::model::LevelManager::GetLatestLevelPrefKey(0), 1);
    openBoard("Game2", 0);
    EXPECT_FALSE(panel().ebtn->activeSelf());
    swipeWord("ETA");
    EXPECT_EQ(board().lastWord, WordKind::Wrong);
    EXPECT_TRUE(listed().empty());
}

TEST_F(BonusPanelTest, ThePanelOpensFromItsButtonAndClosesOnBackOrAnOutsideTap) {
    openBoard();
    auto& object = panel().gameObject();
    // An ASSERT inside a lambda returns from the lambda alone, so a failed open() is recorded but
    // the test goes on.
    auto open = [&] {
        app->tap(centre("BonusBtn"));
        app->runFor(0.5);
        ASSERT_TRUE(object.activeSelf());
        ASSERT_TRUE(ShareClass::Epanlf);
    };
    open();
    EXPECT_EQ(tanchuang::nowPopup(), &panel());
    app->back();
    app->runFor(0.5);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(ShareClass::Epanlf);

    open();
    app->tap(centre("Epanl/Body"));
    app->runFor(0.5);
    EXPECT_TRUE(object.activeSelf()) << "a tap inside keeps it open";
    // A touch that starts inside and ends outside keeps it open too.
    app->press(centre("Epanl/Body"));
    app->step();
    app->move(centre("Title"));
    app->step();
    app->release(centre("Title"));
    app->runFor(0.5);
    EXPECT_TRUE(object.activeSelf());
    app->tap(centre("Title"));
    app->runFor(0.5);
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace

namespace {

class HintTest : public board_testing::BoardTest {
protected:
    // A cell whose Vtype is 0 is still blank; the others count as revealed.
    int revealed() {
        int n = 0;
        for (auto& word : board().valuearr)
            for (auto* cell : word) n += cell->Vtype != 0 ? 1 : 0;
        return n;
    }
};

TEST_F(HintTest, HintsFillFirstLettersOfEveryWordBeforeSecondLetters) {
    PrefKeys::Totalcoin.SetInt(1000);
    openBoard();
    // x is the letter and y the word, as in valuearr[y][x]: the first letters of words 0, 1 and 2
    // come before the second letters of words 0 and 1.
    const point order[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
    for (const point& want : order) {
        app->tap(*testing_support::HeadlessApp::screenCenterOf(*app->find("HintBtn")));
        EXPECT_EQ(board().hintPosition, want);
        EXPECT_NE(board().valuearr[size_t(want.y)][size_t(want.x)]->Vtype, 0);
        app->runFor(0.6);
    }
}

TEST_F(HintTest, WhoPaysForAHint) {
    struct Row {
        int coins, freeHints;
        const char* panel;  // the top panel's template, "" for a panel of the scene, nullptr for none
        int coinsAfter, freeAfter, shops;
        bool revealed;
    };
    // Constructing it makes it NewCelue::single, which the assertion confirms. The rows take their
    // price from GethintPrice() rather than assuming 25, and it must be above 0 because some rows
    // start with price - 1 coins.
    NewCelue celue;  // the built-in configuration
    ASSERT_EQ(NewCelue::single, &celue);
    celue.Usertype.Hint_Price = 25;
    const int price = NewCelue::single->GethintPrice();
    ASSERT_GT(price, 0);
    // A purse of price + 5 tells the outcomes apart: 5 left means the hint was paid for, price + 5
    // left means it was free.
    const Row rows[] = {
        {price - 1, 0, nullptr, price - 1, 0, 1, false},  // short: the shop, nothing else
        {price, 0, nullptr, 0, 0, 0, true},
        {0, 2, nullptr, 0, 1, 0, true},                   // a free hint from the lucky wheel
        {price + 5, 0, "hintyd", price + 5, 0, 0, true},  // the hint guide makes it free
        {price + 5, 0, "", 5, 0, 0, true},                // the bonus-word panel does not
        {price - 1, 0, "", price - 1, 0, 0, false},       // short under a panel: no shop, no hint
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.coins) + "/" + std::to_string(row.freeHints) + "/" +
                     (row.panel ? row.panel : "-"));
        restart();
        PrefKeys::Totalcoin.SetInt(row.coins);
        app->engine().prefs().SetInt("luckhint4_4", row.freeHints);
        openBoard();
        if (row.panel) {
            tanchuang& p = *board().epanl;
            p.gameObject().SetActive(true);
            tanchuang::nowPopup(&p);
            // The bonus panel is really opened, then its entry in nowList is renamed, because
            // payment depends on that name: hintyd makes the hint free, an empty name does not.
            tanchuang::nowList.back().name = row.panel;
        }
        int before = revealed();
        board().hintbtn();
        EXPECT_EQ(coins(), row.coinsAfter);
        EXPECT_EQ(app->engine().prefs().GetInt("luckhint4_4", 0), row.freeAfter);
        EXPECT_EQ(shop->shops, row.shops);
        EXPECT_EQ(revealed() - before, row.revealed ? 1 : 0);
    }
}

}  // namespace

namespace {

using board_testing::BoardTest;

using LetterCountTest = BoardTest;

int countOf(BoardTest& t, KeyParent& key) {
    (void)t;
    return key.NuminG();
}

TEST_F(LetterCountTest, CountsFallAsWordsFillAndTheBoosterIsKeptForItsLevel) {
    auto& prefs = app->engine().prefs();
    // Level index 1 becomes the latest and the booster is stored for that same level, so openBoard
    // finds it switched on.
    prefs.SetInt(quelt::model::LevelManager::GetLatestLevelPrefKey(0), 1);
    prefs.SetInt("buykeynumlevel4_6", 1);
    openBoard("Game2", 1);
    EXPECT_TRUE(KeyParent::buykey);
    EXPECT_TRUE(board().boosterDisabled) << "on already, and below level index 16";
    struct Row {
        const char* letter;
        int before, after;
    };
    // Finding CAT takes one C, one A and one T off the counts: C and A go from 2 to 1 and T from 1
    // to 0, while R, which it lacks, stays at 1.
    const Row rows[] = {{"C", 2, 1}, {"A", 2, 1}, {"T", 1, 0}, {"R", 1, 1}};
    for (const Row& row : rows) EXPECT_EQ(countOf(*this, keyOf(row.letter)), row.before) << row.letter;
    swipeWord("CAT");
    app->runFor(1.0);
    for (const Row& row : rows) EXPECT_EQ(countOf(*this, keyOf(row.letter)), row.after) << row.letter;
    // A letter no unfound word needs cannot start a swipe.
    pressKey(keyOf("T"));
    EXPECT_EQ(path(), "");
    releaseFinger();

    // Another level: the booster is off and its level forgotten.
    openBoard("Game2", 0);
    EXPECT_FALSE(KeyParent::buykey);
    EXPECT_FALSE(prefs.HasKey("buykeynumlevel4_6"));
    EXPECT_EQ(countOf(*this, keyOf("T")), 3);
}

TEST_F(LetterCountTest, TheBoosterCannotBeBoughtUpToLevelIndexFifteen) {
    openBoard();
    EXPECT_TRUE(board().boosterDisabled);
    // The handler is called directly, so it must refuse by itself: neither the buykey flag nor the
    // saved key may appear.
    board().buykeybtn();
    app->runFor(1.0);
    EXPECT_FALSE(KeyParent::buykey);
    EXPECT_FALSE(app->engine().prefs().HasKey("buykeynumlevel4_6"));
}

}  // namespace
