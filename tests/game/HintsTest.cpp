// The letter-hint booster, the first-time guides and the hint discount: the rules as tables, and
// the letter hint played on the shipped board with the shipped services.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/Engine.h"
#include "engine/time/Clock.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/ValueParent.h"
#include "game/puzzle/board/valueKeyarry.h"
#include "game/puzzle/hints/Discount.h"
#include "game/puzzle/hints/Guides.h"
#include "game/puzzle/hints/Mulhint.h"
#include "game/puzzle/hints/TestSkipLevel.h"
#include "game/puzzle/hints/buyKeyYd.h"
#include "game/puzzle/hints/hintyd.h"
#include "game/puzzle/hints/huaciYd.h"
#include "tests/game/BoardFixture.h"

namespace {

using board_testing::BoardTest;
using board_testing::FixtureLevel;

// Splits by char, so it suits only letters of one byte, as in the tables below.
std::vector<std::string> letters(const std::string& s) {
    std::vector<std::string> out;
    for (char c : s) out.emplace_back(1, c);
    return out;
}

// Checks the choice from both sides: no seed may give a letter outside the row's set, and over all
// seeds each letter of the set must turn up.
TEST(LetterHintChoice, SelectLetterSecond) {
    struct Row {
        const char* what;
        std::string wheel;
        std::vector<std::string> grid;
        std::set<std::string> possible;
    };
    // In the first row E and A each occur four times, T three times and M twice; sorted as 4, 4,
    // 3, 2, the second count is again 4, so E and A tie. In the third row A has 3, B and C have 2
    // and D has 1, which leaves B and C. Occurrences count, not words: in the LLEE row both
    // letters stand in all three words, but E occurs five times and L four.
    const Row rows[] = {
        {"distinct letters, tie of the second count", "TEAM", {"TEAM", "MEAT", "TEA", "AE"}, {"E", "A"}},
        {"the only single letter", "LEVEL", {"LEVEL", "EVE"}, {"V"}},
        {"distinct letters: the second highest count", "ABCD", {"AB", "AC", "AD", "BC"}, {"B", "C"}},
        {"no single letter: the highest count of the repeated", "LLEE", {"LEE", "EEL", "ELL"}, {"E"}},
        {"one counted letter on a distinct wheel", "XYZ", {"XX"}, {"X"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::set<std::string> seen;
        // Fixed seeds make each run the same, and forty of them are enough to reach both letters
        // of a tie.
        for (unsigned seed = 0; seed < 40; ++seed) {
            std::mt19937 random(seed);
            auto chosen = Mulhint::SelectLetterSecond(letters(row.wheel), row.grid, random);
            // Stops the test here on an empty result, which the next lines would dereference.
            ASSERT_TRUE(chosen);
            EXPECT_TRUE(row.possible.contains(*chosen)) << *chosen;
            seen.insert(*chosen);
        }
        EXPECT_EQ(seen, row.possible) << "every tied letter can be chosen";
    }
    std::mt19937 random(1);
    EXPECT_FALSE(Mulhint::SelectLetterSecond(letters("AB"), {"CD"}, random)) << "no wheel letter in the grid";
}

TEST(LetterHintChoice, PaymentPrecedence) {
    using P = Mulhint::Payment;
    struct Row {
        bool guided;
        int tokens, coins, price;
        P expected;
    };
    // The guide wins over tokens, and tokens win over coins, even when 500 coins would cover the
    // price. Exactly 150 coins still pay for a price of 150, while 149 lead to the shop. A
    // negative token count is treated as having none.
    const Row rows[] = {
        {true, 0, 0, 150, P::Guide},        {true, 3, 500, 150, P::Guide},  {false, 1, 0, 150, P::FreeToken},
        {false, 2, 500, 150, P::FreeToken}, {false, 0, 150, 150, P::Coins}, {false, 0, 149, 150, P::Shop},
        {false, -1, 0, 150, P::Shop},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Mulhint::ChoosePayment(r.guided, r.tokens, r.coins, r.price), r.expected)
            << r.guided << "/" << r.tokens << "/" << r.coins;
}

TEST(FirstSwipeGuide, WordAndHelpText) {
    // Both ART and RAT have three letters; the first in the list is taken.
    EXPECT_EQ(huaciYd::GuideWord({"ARTS", "ART", "RAT"}), "ART");
    EXPECT_EQ(huaciYd::GuideWord({"ARTS", "STAR"}), "STAR") << "no 3-letter word: the last one";
}

// Levels of four wheel letters (CATR) up to index 30, and a three-letter one (TEA) at 31.
std::vector<FixtureLevel> LetterHintLevels() {
    auto two = board_testing::DefaultLevels();
    two[1].special = "";  // no star cells: a revealed letter pays no coin
    // The 31 copies fill the indexes 0 to 30, so the level appended next gets index 31.
    std::vector<FixtureLevel> levels(31, two[1]);
    levels.push_back(two[0]);
    // The copies all carry the order of the level they came from, so each is renumbered to its own
    // index.
    for (size_t i = 0; i < levels.size(); ++i) levels[i].level.order = int(i);
    return levels;
}

// Gives the board tests below the level list around the letter hint's threshold and a purse of
// 1000 coins. Tests that depend on another balance set their own.
class HintsBoardTest : public BoardTest {
protected:
    HintsBoardTest() {
        useLevels(LetterHintLevels());
        PrefKeys::Totalcoin.SetInt(1000);
    }
    // Valid only once a board is open, since it goes through Mulhint::single.
    engine::GameObject& letterButton() { return *Mulhint::single->mulhintTran; }
};

// Walks through the conditions for the letter button: a level index of at least 30, a wheel of
// more than three letters, and a stored level that is not the current one. The guide comes in
// addition only when nothing was stored yet.
TEST_F(HintsBoardTest, LetterHintGates) {
    struct Row {
        const char* what;
        int level;
        int storedLevel;  // "mulhintLV"; -2 absent
        bool shown, guide;
        int storedAfter;
    };
    // Showing the button also writes to the store: an absent key and an earlier level 12 both
    // become -1. Where the button stays hidden the key is left as it was, as with 30 on level 30
    // or 12 on level 31.
    const Row rows[] = {
        {"level index 29", 29, -2, false, false, -2},
        {"level index 30, first time: the guide", 30, -2, true, true, -1},
        {"level index 30 after an earlier letter hint", 30, 12, true, false, -1},
        {"the level of the last letter hint", 30, 30, false, false, 30},
        {"a three-letter wheel", 31, 12, false, false, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row needs a run of its own, because the row before has left a board, a popup and a
        // stored level behind.
        restart();
        useLevels(LetterHintLevels());
        // For -2 nothing is written, so the key is truly absent, which is what makes the guide
        // appear.
        if (row.storedLevel != -2) PrefKeys::mulhintLV.SetInt(row.storedLevel);
        NewCelue celue;
        openBoard("Game2", row.level);
        ASSERT_TRUE(Mulhint::single);
        Mulhint::single->init(false);
        app->step();
        EXPECT_EQ(letterButton().activeSelf(), row.shown);
        EXPECT_EQ(Mulhint::single->isyd, row.guide);
        EXPECT_EQ(Mulhint::single->btncanUse, row.shown);
        auto& prefs = app->engine().prefs();
        // HasKey is asked first so that an absent key becomes -2 and is not confused with a stored
        // -1.
        EXPECT_EQ(prefs.HasKey("mulhintLV") ? prefs.GetInt("mulhintLV", 0) : -2, row.storedAfter);
        EXPECT_EQ(tanchuang::tcName().value_or("") == "hintyd", row.guide);
    }
}

// What a guide lifted is back under the same parents in the same order.
TEST_F(HintsBoardTest, GuidesPutTheBoardBackExactly) {
    NewCelue celue;
    openBoard("Game2", 30);
    // Writes down the parent and sibling index of both panels, the names of their children in
    // order, and then the order of the canvas itself. A panel that returns to the right parent but
    // in another place therefore still shows up as a difference. The loops end at the first index
    // without a child.
    auto snapshot = [&] {
        std::vector<std::string> order;
        for (auto* panel : {valueKeyarry::single->valuePanl.get(), valueKeyarry::single->keyPanl.get()}) {
            order.push_back(panel->parent()->name() + "#" + std::to_string(panel->siblingIndex()));
            for (size_t i = 0; panel->child(i); ++i) order.push_back(panel->child(i)->name());
        }
        auto* canvas = valueKeyarry::single->valuePanl->parent();
        for (size_t i = 0; canvas->child(i); ++i) order.push_back(canvas->child(i)->name());
        return order;
    };
    const auto before = snapshot();
    // Both kinds of hint guide are opened and closed in turn on one board, so leftovers of the
    // first would also spoil the second comparison.
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(hintyd::yd(type));
        app->step(2);
        // While the guide is open the panel hangs under the guide's own object, which proves that
        // something was lifted and has to be put back.
        EXPECT_TRUE(valueKeyarry::single->valuePanl->parent()->name().starts_with("hintyd"));
        // No hint is used in this test, so the guided mark is cleared by hand before the back key
        // closes the popup.
        Mulhint::single->isyd = false;
        tanchuang::nowPopup()->tyback();
        app->step(2);
        EXPECT_EQ(snapshot(), before);
    }
    // The swipe guide is held to the same snapshot. Its static syd flag must be true only while
    // the guide is open.
    ASSERT_TRUE(huaciYd::Open());
    app->step(2);
    EXPECT_TRUE(huaciYd::syd);
    EXPECT_TRUE(board().keylist.front()->gameObject().parent()->name().starts_with("huaciYd"));
    tanchuang::nowPopup()->tyback();
    app->step(2);
    EXPECT_FALSE(huaciYd::syd);
    EXPECT_EQ(snapshot(), before);
}

// The first-swipe guide lifts one key per letter, never one key twice, and its text never
// names a letter the word does not have.
TEST_F(HintsBoardTest, FirstSwipeGuideKeysAndText) {
    // The wheel EYES has two E keys, one Y and one S. EYE and SEE need both E keys, so they are
    // the words where picking the same key twice could happen.
    quelt::model::LevelBean level;
    level.rowLength = 5;
    level.columnLength = 4;
    level.words = "EYES";
    level.PuzzleItems = {{0, 0, 0, "EYES"}, {2, 0, 0, "SEE"}, {4, 0, 0, "EYE"}};
    useLevels({{level, "", ""}});
    openBoard("Game2", 0);
    struct Row {
        const char* word;
        const char* letters;
    };
    for (const Row row : {Row{"EYE", "EYE"}, Row{"SEE", "SEE"}, Row{"EYES", "EYES"}}) {
        SCOPED_TRACE(row.word);
        const auto keys = huaciYd::GuideKeys(row.word, board().keylist);
        std::string spelled;
        // Comparing the spelling alone is not enough: one E key returned twice would still spell
        // EYE, but the set would then hold two keys instead of three.
        std::set<KeyParent*> distinct(keys.begin(), keys.end());
        for (KeyParent* key : keys) spelled += key->tvalue();
        EXPECT_EQ(spelled, row.letters);
        EXPECT_EQ(distinct.size(), keys.size());
    }
    EXPECT_EQ(huaciYd::HelpText("ART"), "Swipe A - R - T to make the word ART.");
    // The text is built from the word, so a two-letter word names two letters and no third.
    EXPECT_EQ(huaciYd::HelpText("AT"), "Swipe A - T to make the word AT.");
}

// isYd() is more than a question, as it also moves the stored level on. With no key it stores a
// level to wait for and answers no: 16 when asked on level 3, 25 on level 20. Once the level
// reaches the stored one it answers yes and stores -1, after which even level 40 gets a no.
TEST_F(HintsBoardTest, BoosterGuideIsDueOnce) {
    struct Row {
        int stored;  // -2 absent
        int level;
        bool due;
        int storedAfter;
    };
    const Row rows[] = {
        {-2, 3, false, 16}, {-2, 20, false, 25}, {16, 15, false, 16}, {16, 16, true, -1}, {-1, 40, false, -1},
    };
    auto& prefs = app->engine().prefs();
    for (const Row& row : rows) {
        // All rows share one store, so the value left by the row before is removed first.
        prefs.DeleteKey("buykeyyd4_6");
        if (row.stored != -2) prefs.SetInt("buykeyyd4_6", row.stored);
        ShareClass::guan = row.level;
        EXPECT_EQ(buyKeyYd::isYd(), row.due) << row.stored << "@" << row.level;
        // The default of -9 differs from -1, so a missing key cannot look like a guide already
        // given.
        EXPECT_EQ(prefs.GetInt("buykeyyd4_6", -9), row.storedAfter);
    }
}

// Follows the hint discount over three days of a wall clock set by hand: first the decision
// whether today is the day, then the badge and the price on the board up to the last second.
TEST_F(HintsBoardTest, DiscountDayOnAManualClock) {
    using namespace std::chrono;
    NewCelue celue;
    celue.contry = "in";
    auto bytes = app->engine().resources().loadText("Config/BeanConfig");
    ASSERT_TRUE(bytes);
    celue.config = Server::Data::ConfigClass::Parse(*bytes).value();
    // The day is a number read as year, month and day, so 20261227 is 27 December 2026, the month
    // and year that the helper below builds its times in.
    celue.config->Strategies->Test_India_HintDiscount_V4_6 = 20261227;
    celue.Usertype.Hint_Price = 25;
    // Only the day and the time vary; year and month are fixed to match the configured discount
    // day.
    auto at = [](int day, int h, int m, int s) { return DateTime{2026, 12, day, h, m, s}.ToTimePoint(); };
    struct Row {
        const char* what;
        int day;
        bool keyBefore;
        bool luckday;
    };
    // On the day itself the answer is yes both before and after the key was written, so having
    // shown the offer does not end it.
    const Row rows[] = {
        {"the day before, no key", 26, false, false},
        {"the day, no key", 27, false, true},
        {"the day, shown that day", 27, true, true},
    };
    auto& prefs = app->engine().prefs();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::Clock::set(at(row.day, 10, 0, 0));
        prefs.DeleteKey("discounthinttime4_4");
        // The key holds a date as text, taken from the clock set above, so the clock has to be set
        // first.
        if (row.keyBefore) prefs.SetString("discounthinttime4_4", TimeConvertTool::TodayShortDate());
        EXPECT_EQ(Discount::isluckday(), row.luckday);
    }
    // The key still carries the 27th from the last row, so this is the case of a key left from the
    // day before.
    engine::Clock::set(at(28, 10, 0, 0));
    EXPECT_FALSE(Discount::isluckday()) << "the next day rewrites the key";
    EXPECT_TRUE(prefs.HasKey("discounthinttime4_4"));

    // The board's badge: half or 80 % of the price until 23:59:59, then the full price.
    for (auto [group, price] : {std::pair{1, 12}, std::pair{2, 20}}) {
        SCOPED_TRACE(group);
        PrefKeys::discounttype4_6.SetInt(group);
        // Three seconds before midnight leaves time to see the badge counting before the discount
        // ends.
        engine::Clock::set(at(27, 23, 59, 57));
        prefs.SetString("discounthinttime4_4", TimeConvertTool::TodayShortDate());
        openBoard("Game2", 5);
        GameServices::current().guides.provide(std::make_unique<Guides>());
        ASSERT_TRUE(lucktime::single);
        EXPECT_TRUE(lucktime::single->gameObject().activeSelf());
        // Half of 25 is 12.5, which is cut to 12; 80 % of 25 is 20.
        EXPECT_EQ(celue.GethintPrice(), price);
        // The countdown runs to 23:59:59, not to midnight, so from 23:59:57 two seconds are left.
        EXPECT_EQ(lucktime::single->time->text, "00:00:02");
        // The wall clock is moved to the end by hand, and the frames that follow let the badge
        // notice it and hide.
        engine::Clock::set(at(27, 23, 59, 59));
        app->runFor(1.1);
        EXPECT_FALSE(lucktime::single->gameObject().activeSelf());
        EXPECT_EQ(celue.GethintPrice(), 25);
    }
    engine::Clock::reset();
}

// The definition guide lifts the found word's cells; a tap on the cell it shares with an unfound
// word still looks up the found word, for free.
TEST_F(HintsBoardTest, DefinitionGuideLooksUpTheWordItLifted) {
    // The real guides take the place of the fixture's recording ones, which would only note the
    // request.
    GameServices::current().guides.provide(std::make_unique<Guides>());
    app->engine().prefs().SetInt("huaciyd", 1);
    openBoard("Game2", 9);  // CAT across and CAR down from one C
    // The first index is the word and the second the letter in it, so both entries are the C that
    // CAT and CAR have in common.
    ValueParent* shared = board().valuearr[0][0];
    ASSERT_EQ(shared, board().valuearr[1][0]);
    auto* grid = shared->gameObject().parent();
    // Taken before the swipe, because the guide moves the cell out of the grid.
    const int place = shared->gameObject().siblingIndex();
    swipeWord("CAT");
    app->runFor(2.0);
    ASSERT_EQ(tanchuang::tcName().value_or(""), "Dicyd");
    EXPECT_NE(shared->gameObject().parent(), grid) << "lifted above the overlay";
    // Calls the cell's own handler. The cell also belongs to CAR, which is still unfound, so the
    // lookup has to settle on CAT.
    shared->onTap(*shared);
    ASSERT_EQ(dictionary->meanings.size(), 1u);
    EXPECT_EQ(dictionary->meanings[0].first, "CAT");
    EXPECT_TRUE(dictionary->meanings[0].second.empty()) << "free";
    app->runFor(0.5);
    EXPECT_EQ(shared->gameObject().parent(), grid);
    // The same parent is not enough: the cell must also return to its old place among its
    // siblings.
    EXPECT_EQ(shared->gameObject().siblingIndex(), place);
    EXPECT_TRUE(app->engine().prefs().HasKey("havedicyd"));
}

TEST_F(HintsBoardTest, BoosterGuideGivesOneFreeBooster) {
    GameServices::current().guides.provide(std::make_unique<Guides>());
    // A stored 16 on level 16 is the case in which BoosterGuideIsDueOnce finds the guide due.
    app->engine().prefs().SetInt("buykeyyd4_6", 16);
    app->engine().prefs().SetInt("huaciyd", 1);
    // With no coins at all the booster can only work if the guide really gives it away.
    PrefKeys::Totalcoin.SetInt(0);
    openBoard("Game2", 16);
    ASSERT_EQ(tanchuang::tcName().value_or(""), "buyKeyYd");
    EXPECT_TRUE(tanchuang::nowPopup()) << "open";
    tanchuang::nowPopup()->tyback();
    app->step();
    EXPECT_EQ(tanchuang::tcName().value_or(""), "buyKeyYd") << "the back key waits for the second step";
    // Taps the screen position instead of calling a handler, so the button must actually be
    // reachable above the guide's overlay.
    app->tap(*testing_support::HeadlessApp::screenCenterOf(*board().buykeyBtn));
    app->runFor(1.2);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 0) << "free";
    EXPECT_EQ(app->engine().prefs().GetInt("buykeynumlevel4_6", -1), 16);
    EXPECT_TRUE(KeyParent::buykey);
    // The same back key that was ignored before the tap now closes the guide, since its second
    // step has been reached.
    tanchuang::nowPopup()->tyback();
    app->step(2);
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
    // The guide had lifted the button, so it must hang under the canvas again after closing.
    EXPECT_EQ(board().buykeyBtn->parent()->name(), "Canvas");
}

TEST_F(HintsBoardTest, LetterHintPricesStopAtTheLastListedSize) {
    NewCelue celue;
    // The list begins at four letters: four cost 100 and five cost 120. Seven lie beyond its end
    // and take the last entry, while three lie before its start and cost 150.
    celue.Usertype.LetterHints_Coins4_7 = std::vector<int>{100, 120};
    for (auto [letters, price] : {std::pair{3, 150}, std::pair{4, 100}, std::pair{5, 120}, std::pair{7, 120}})
        EXPECT_EQ(celue.GetLetterHintsCoins(letters), price) << letters;
}

// Fixes the price of a skip at 40, on which the coin sums of the next test rest.
struct PricedSkip : game_testing::RecordingStrategies {
    int SkipLevelCoin() const override { return 40; }
};

// Covers the exact price, repeated taps and a purse one coin short. The last opens the shop once,
// takes nothing and leaves the level unskipped.
TEST_F(HintsBoardTest, TheSkipIsBoughtOncePerPopup) {
    struct Row {
        int coins;
        int taps;
        int coinsAfter, shops;
        bool skipped;
    };
    // Of 100 coins, one purchase leaves 60; a second one would leave 20. The three taps must
    // therefore count as one.
    const Row rows[] = {{40, 1, 0, 0, true}, {100, 3, 60, 0, true}, {39, 1, 39, 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coins);
        restart();
        useLevels(LetterHintLevels());
        GameServices::current().strategies.provide(std::make_unique<PricedSkip>());
        PrefKeys::Totalcoin.SetInt(row.coins);
        openBoard("Game2", 5);
        ASSERT_TRUE(TestSkipLevel::Open());
        app->step(2);
        auto* popup = dynamic_cast<TestSkipLevel*>(tanchuang::nowPopup());
        ASSERT_TRUE(popup);
        // No frame runs between the taps, so the popup has to refuse the repeats at once and
        // cannot rely on having closed.
        for (int i = 0; i < row.taps; ++i) popup->OnSkipLevelClick();
        app->runFor(0.5);
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), row.coinsAfter);
        EXPECT_EQ(shop->shops, row.shops);
        EXPECT_EQ(board().isSkip, row.skipped);
        EXPECT_EQ(ShareClass::zhepanl->activeSelf(), true)
            << "the skip plays, or the popup stays, under the overlay";
    }
}

// The shipped composition: the letter hint's first, guided use on the theme board.
class LetterHintEndToEnd : public BoardTest {
protected:
    LetterHintEndToEnd() {
        app->restart();  // the shipped services, no recording ones
        useLevels(LetterHintLevels());
        // Makes level 30 the newest one, the first index on which the letter hint appears. The
        // second test sets its own newest level.
        quelt::model::LevelManager::SetLatestLevel(30);
    }
};

TEST_F(LetterHintEndToEnd, FirstUseIsFreeAndRevealsTheLetter) {
    PrefKeys::Totalcoin.SetInt(500);
    NewCelue celue;
    openBoard("Game2", 30);
    ASSERT_TRUE(Mulhint::single);
    ASSERT_EQ(tanchuang::tcName().value_or(""), "hintyd") << "the level-start chain opened the guide";
    // Kept before the tap, so that the board can be compared with the letter announced by the
    // guide.
    const std::string letter = Mulhint::single->seletkey;
    ASSERT_FALSE(letter.empty());
    app->tap(*testing_support::HeadlessApp::screenCenterOf(*Mulhint::single->mulhintTran));
    app->runFor(1.0);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 500) << "the guided use is free";
    // The level of use is now stored, which is the state in which LetterHintGates finds the button
    // hidden on level 30.
    EXPECT_EQ(app->engine().prefs().GetInt("mulhintLV", -9), 30);
    EXPECT_FALSE(tanchuang::ishaveNowPopup()) << "the guide closed";
    // Each point gives the word in y and the letter in x. Every cell picked for the letter must
    // have left type 0.
    for (point p : Mulhint::GetValueSelect(board().vstr, letter))
        EXPECT_NE(board().valuearr[size_t(p.y)][size_t(p.x)]->Vtype, 0);
    app->runFor(2.0);
    EXPECT_FALSE(Mulhint::single->mulhintTran->activeSelf()) << "once a level";
    EXPECT_TRUE(GameServices::current().NullCalls().count("Guides.LetterHintGuide") == 0);
}

// A new player's first wrong word opens the hint guide instead of the notice; its hint is free,
// and the next wrong word gets its notice again.
TEST_F(LetterHintEndToEnd, TheHintGuideRunsOnceAndTheNoticesComeBack) {
    quelt::model::LevelManager::SetLatestLevel(3);
    app->engine().prefs().SetInt("huaciyd", 1);
    PrefKeys::Totalcoin.SetInt(500);
    NewCelue celue;
    openBoard("Game2", 3);
    // CA has two letters and matches no word of the level, so it counts as a wrong word.
    swipeWord("CA");
    app->step(2);
    EXPECT_EQ(tanchuang::tcName().value_or(""), "hintyd");
    // Guide and notice must not appear together for the same swipe.
    EXPECT_EQ(noticeShown(), "");
    // The reference is kept over the whole test, so the later check sees the same button come back
    // to the canvas.
    engine::GameObject& hintButton = *Mulhint::single->hintTran;
    EXPECT_NE(hintButton.parent()->name(), "Canvas") << "lifted above the overlay";
    app->tap(*testing_support::HeadlessApp::screenCenterOf(hintButton));
    app->runFor(1.0);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 500) << "the guided hint is free";
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
    EXPECT_EQ(hintButton.parent()->name(), "Canvas");
    // Repeats the very same wrong word, so the different answer can only come from the guide
    // having run already.
    swipeWord("CA");
    app->step(2);
    EXPECT_EQ(noticeShown(), "Wrong Word Length!");
    EXPECT_FALSE(tanchuang::ishaveNowPopup());
}

}  // namespace
