// Synonym and antonym linking through the shipped scene: links dragged with the finger, ropes,
// wrong pairs, releases that only clear the selection, the turn sizes, the tutorial; and its
// rules (timer, rope pieces, where the pairs' words are dealt).
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/Engine.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/MiniFinish.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace minigame_testing {
namespace {

// Checks the linking game in two layers: first its rules, called as static functions without a
// scene, then the scene itself, played by dragging between cards. Words are dealt in random order,
// so the scene tests find cards by pair number and not by position. Dealing, the wrong-pair mark
// and the turn timer all take game time, so a test must run the app long enough before its next
// drag, or the press is ignored.
TEST(LigatureRules, TheTimerShortensEverySixTurnsDownToFourSeconds) {
    // The rows stand on both sides of each step. A turn has 12 seconds less 2 for every six full
    // turns: turn 17 gives 12 - 2 * 2 = 8 and turn 18 gives 6. Turn 200 shows that the time stops
    // falling at 4.
    const std::pair<int, double> table[] = {{1, 12}, {5, 12}, {6, 10}, {11, 10}, {12, 8},
                                            {17, 8}, {18, 6}, {23, 6}, {24, 4},  {200, 4}};
    for (auto [turn, seconds] : table) EXPECT_EQ(LigatureControl::TurnSecondsFor(turn), seconds) << turn;
}

TEST(LigatureRules, RopePieces) {
    struct Case {
        float distance;
        int whole;
        float lastFill;
    };
    // The first 20 units of distance get no rope, and each whole piece covers 30 after that. For
    // 95, (95 - 20) / 30 = 2.5, so two whole pieces and a last one half filled. Distances under 20
    // give nothing, not a negative count.
    const Case table[] = {{0, 0, 0}, {20, 0, 0}, {35, 0, 0.5f}, {50, 1, 0}, {95, 2, 0.5f}, {320, 10, 0}};
    for (auto c : table) {
        auto pieces = RepeatRope::PiecesFor(c.distance);
        EXPECT_EQ(pieces.whole, c.whole) << c.distance;
        EXPECT_FLOAT_EQ(pieces.lastFill, c.lastFill) << c.distance;
    }
}

// The words a turn deals, laid out as the cards take them: left column from the front of the
// list, right column from its back.
struct Dealt {
    std::vector<EntryContent> left, right;
};
// Inserts the pairs in order 0, 1, 2 and so on, as a turn does, with a seeded generator so that a
// failing deal can be repeated.
Dealt deal(int pairs, bool guide, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<EntryContent> content;
    for (int i = 0; i < pairs; ++i)
        LigatureControl::Insert(content, {"L" + std::to_string(i), "R" + std::to_string(i)}, i, guide,
                                random);
    Dealt d;
    // The list holds two words per pair. With three pairs the left column takes places 0 to 2 from
    // the top down, and the right column takes places 5 to 3, so its top card is the last word in
    // the list.
    d.left.assign(content.begin(), content.begin() + pairs);
    d.right.assign(content.rbegin(), content.rbegin() + pairs);
    return d;
}

TEST(LigatureRules, EveryPairIsSplitOverBothColumnsAndTheFirstLeftWordIsNeverOnTop) {
    for (int pairs : {3, 4}) {
        std::map<int, int> lowestLeftIsPairZero;
        for (unsigned seed = 0; seed < 200; ++seed) {
            auto d = deal(pairs, false, seed);
            std::set<int> left, right;
            for (auto& e : d.left) {
                // The word's number must agree with Index, because Index is what tells whether two
                // cards belong together.
                EXPECT_EQ(e.str, "L" + std::to_string(e.Index));
                left.insert(e.Index);
            }
            for (auto& e : d.right) {
                EXPECT_EQ(e.str, "R" + std::to_string(e.Index));
                right.insert(e.Index);
            }
            // A full set on the left that equals the set on the right means each pair has one word
            // in each column; two words of one pair on the same side could not be linked.
            EXPECT_EQ(left.size(), size_t(pairs));
            EXPECT_EQ(left, right);
            // Pair 0's left word is inserted first and never pushed below: it is the lowest.
            EXPECT_EQ(d.left.back().Index, 0);
        }
    }
}

// In tutorial mode the corners are fixed: pair 0 is at the bottom left and the top right, pair 2
// at the top left and the bottom right. The link the tutorial asks for therefore runs across the
// whole board.
TEST(LigatureRules, TheTutorialPutsPairZeroOnTheLowestLeftAndTheTopRightCard) {
    auto d = deal(3, true, 1);
    EXPECT_EQ(d.left.back().Index, 0);
    EXPECT_EQ(d.right.front().Index, 0);
    EXPECT_EQ(d.left.front().Index, 2);
    EXPECT_EQ(d.right.back().Index, 2);
}

class LigatureTest : public MiniGameTest {
protected:
    Entry& card(LigatureControl& game, bool left, int pair) { return fingers().card(game, left, pair); }
    // Equal numbers make a correct link and different numbers a wrong one, wherever the deal has
    // put the cards.
    void link(LigatureControl& game, int leftPair, int rightPair) {
        fingers().link(game, leftPair, rightPair);
    }
    // Cards a turn does not use stay in the lists but are inactive, so the list sizes would not
    // tell how many pairs were dealt.
    int shownCards(LigatureControl& game) {
        int n = 0;
        for (auto* list : {&game.LeftEntryList, &game.RightEntryList})
            for (auto& c : *list) n += c->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(LigatureTest, LinkingEveryPairScoresRopesThemAndDealsTheNextTurn) {
    auto& game = openLigature(true);
    EXPECT_EQ(game.Tip->text, LigatureControl::Instruction(true));
    EXPECT_EQ(game.ScoreText->text, "Score:0");
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.TergetCount, 3);
    EXPECT_EQ(shownCards(game), 6);
    EXPECT_TRUE(game.TurnTimerRunning());
    // Every dealt pair is a pair of the synonym list, and no word comes twice.
    std::set<std::string> words;
    for (int i = 0; i < 3; ++i) {
        WordPair pair{card(game, true, i).wordText->text, card(game, false, i).wordText->text};
        EXPECT_TRUE(std::count(DataManager::SynonymsList().begin(), DataManager::SynonymsList().end(), pair))
            << pair.l << "#" << pair.r;
        words.insert(pair.l);
        words.insert(pair.r);
    }
    EXPECT_EQ(words.size(), 6u);

    // A correct link scores 10, ticks the card and shows a rope, while the line drawn under the
    // finger goes away.
    link(game, 0, 0);
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(game.CompleteCount, 1);
    EXPECT_TRUE(card(game, false, 0).Tick->activeSelf());
    EXPECT_TRUE(game.RopeList[0]->gameObject().activeSelf());
    EXPECT_FALSE(game.Line->activeSelf());
    // A linked card takes no more links.
    link(game, 0, 1);
    // Linking 0 to 1 would be a wrong pair and cost a heart; no heart is lost because card 0 is
    // already linked.
    EXPECT_EQ(game.HeartIndex, 0);
    link(game, 1, 1);
    link(game, 2, 2);
    EXPECT_EQ(game.score, 30);
    EXPECT_EQ(game.ScoreText->text, "Score:30");
    EXPECT_TRUE(LigatureControl::CloseIO);
    // Until the next turn opens its cards, presses do nothing.
    app->runFor(0.35);
    // The turn number changes before the cards can be used. The drag below joins the two top cards
    // whether or not they match: if it were accepted, either the score or the heart count would
    // move.
    EXPECT_EQ(game.level, 2);
    drag(game.LeftEntryList[0]->gameObject(), {&game.RightEntryList[0]->gameObject()});
    EXPECT_EQ(game.score, 30);
    EXPECT_EQ(game.HeartIndex, 0);
    app->runFor(0.4);
    EXPECT_FALSE(LigatureControl::CloseIO);
    EXPECT_FALSE(game.RopeList[0]->gameObject().activeSelf());
    EXPECT_EQ(game.CompleteCount, 0);
    EXPECT_TRUE(game.TurnTimerRunning());
    EXPECT_FALSE(game.isPause);
}

TEST_F(LigatureTest, ReleasesOverTheSameColumnTheFirstCardOrNothingOnlyClearTheSelection) {
    auto& game = openLigature(true);
    auto& first = card(game, true, 0);
    // Each entry is the path of the finger after pressing the first card, and a null stands for a
    // place with no card. None of these ends on a card of the other column, so none counts as an
    // attempt.
    const std::vector<std::vector<engine::GameObject*>> releases{
        {&card(game, true, 1).gameObject()}, {&first.gameObject()}, {nullptr}};
    for (size_t i = 0; i < releases.size(); ++i) {
        SCOPED_TRACE(i);
        drag(first.gameObject(), releases[i]);
        EXPECT_FALSE(LigatureControl::FirstEntry());
        EXPECT_FALSE(LigatureControl::SecondEntry);
        EXPECT_FALSE(game.Line->activeSelf());
        EXPECT_FALSE(first.Light->activeSelf());
        EXPECT_EQ(game.HeartIndex, 0);
        EXPECT_EQ(game.score, 0);
    }
    // Dragged over a partner and back off it: no link either.
    drag(first.gameObject(), {&card(game, false, 0).gameObject(), nullptr});
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.HeartIndex, 0);
}

TEST_F(LigatureTest, AWrongPairCostsAHeartAndKeepsItsMarkUntilTheNextDeal) {
    auto& game = openLigature(false);
    EXPECT_EQ(game.BestScoreKey(), "AntonymBestScore_English");
    // The heart goes and the turn pauses at once, but the cross stays for about half a second.
    // Only when it disappears is the next turn dealt, so the level is checked after 0.6 seconds.
    link(game, 0, 1);
    EXPECT_EQ(game.HeartIndex, 1);
    EXPECT_FALSE(game.HeartArr[0]->activeSelf());
    EXPECT_TRUE(game.Cross->activeSelf());
    EXPECT_TRUE(game.isPause);
    app->runFor(0.4);
    EXPECT_TRUE(game.Cross->activeSelf());
    app->runFor(0.2);
    EXPECT_FALSE(game.Cross->activeSelf());
    EXPECT_EQ(game.level, 2);
    // The new cards need this time to open. A link made earlier would be ignored and the heart
    // count would come out short.
    app->runFor(0.7);
    link(game, 0, 1);
    app->runFor(1.2);
    link(game, 0, 1);
    // The third lost heart ends the game, and the finish popup follows after a delay, so the test
    // waits for it instead of looking at once.
    EXPECT_EQ(game.HeartIndex, 3);
    ASSERT_TRUE(app->runUntil([&] { return popup<MiniFinish>() != nullptr; }, 2));
}

TEST_F(LigatureTest, FromTurnNineOnATurnHasThreeOrFourPairs) {
    auto& game = openLigature(true);
    // A fixed seed makes the turn sizes repeatable, so the counts at the end do not depend on
    // luck.
    game.random().seed(11);
    std::map<int, int> sizes;
    // Opening the game dealt turn 1, so the first deal made here is turn 2.
    for (int turn = 2; turn <= 60; ++turn) {
        game.WordInit();
        // Lets the deal finish before the next WordInit, with a small margin. The level check then
        // shows that exactly one turn was dealt in each pass.
        app->runFor(LigatureControl::kInitedAfter + 2 * Entry::kDealSeconds + 0.05);
        ASSERT_EQ(game.level, turn);
        if (turn < LigatureControl::kFourPairsFrom) {
            EXPECT_EQ(game.TergetCount, 3) << turn;
        }
        ++sizes[game.TergetCount];
        EXPECT_EQ(shownCards(game), 2 * game.TergetCount) << turn;
    }
    // The early turns, fixed at three pairs, count in sizes[3] too. Four pairs can only come from
    // the later turns.
    EXPECT_GT(sizes[4], 15);
    EXPECT_GT(sizes[3], 15);
}

TEST_F(LigatureTest, ARunOutTimerCostsAHeartAndDealsANewTurn) {
    auto& game = openLigature(true);
    // The limit is the turn's own time plus one second, so a timer that runs late fails the test
    // instead of hanging it.
    ASSERT_TRUE(app->runUntil([&] { return game.HeartIndex == 1; }, game.TurnSeconds() + 1));
    EXPECT_EQ(game.level, 2);
    app->runFor(1);
    EXPECT_TRUE(game.TurnTimerRunning());
}

TEST_F(LigatureTest, TheTutorialLiftsTheFirstPairAndEndsWithItsLink) {
    auto& game = openLigature(true, false);
    EXPECT_TRUE(game.isGuide);
    EXPECT_FALSE(game.TurnTimerRunning());
    auto& left = card(game, true, 0);
    auto& right = card(game, false, 0);
    // Pair 0 of the file, on the lowest left card and the top right one, above the dimming.
    EXPECT_EQ(left.wordText->text, DataManager::SynonymsList()[0].l);
    EXPECT_EQ(right.wordText->text, DataManager::SynonymsList()[0].r);
    EXPECT_EQ(&right, game.RightEntryList[0].get());
    // The file's first pairs share words; the tutorial's cards never say the same twice.
    std::set<std::string> words;
    // A card with a negative Index holds no word of this turn and is left out of the comparison.
    for (auto* list : {&game.LeftEntryList, &game.RightEntryList})
        for (auto& c : *list)
            if (c->Index >= 0) words.insert(c->wordText->text);
    EXPECT_EQ(words.size(), 6u);
    // The pair to link is moved under the Guide object to stand above the dimming. The other cards
    // stay where they are and are locked, so the only link possible is the right one.
    EXPECT_EQ(left.gameObject().parent()->name(), "Guide");
    EXPECT_TRUE(card(game, true, 1).Lock);
    EXPECT_FALSE(left.Lock);
    // The pause button waits for the tutorial.
    tap(game.PauseBtn->gameObject());
    EXPECT_EQ(pausePanels.pauses, 0);

    link(game, 0, 0);
    EXPECT_FALSE(game.isGuide);
    // The finished tutorial is stored in the preferences. The lifted cards also have to return to
    // EntryRoot before Guide goes, since a child would go with its parent.
    EXPECT_EQ(GameContext::prefs().GetInt(PrefKeys::SynonymsGuide.name), 1);
    EXPECT_EQ(left.gameObject().parent()->name(), "EntryRoot");
    EXPECT_FALSE(app->find("Canvas/Guide"));
    EXPECT_TRUE(game.TurnTimerRunning());
    EXPECT_FALSE(card(game, true, 1).Lock);
    // The turn goes on after the tutorial with the same cards: the second link brings the score to
    // 20, and only now does the timer run.
    link(game, 1, 1);
    EXPECT_EQ(game.score, 20);
}

TEST_F(LigatureTest, APopupPausesTheTurnAndLocksTheCards) {
    auto& game = openLigature(true);
    tap(game.PauseBtn->gameObject());
    // The tap only counts a request for the pause panel. The pause itself comes from zhepanlset,
    // which the test calls in place of a popup opening and closing.
    EXPECT_EQ(pausePanels.pauses, 1);
    ShareClass::zhepanlset(true);
    EXPECT_TRUE(game.isPause);
    EXPECT_TRUE(LigatureControl::CloseIO);
    EXPECT_FALSE(game.TurnTimerRunning());
    ShareClass::zhepanlset(false);
    // Closing the popup undoes all of it: the timer runs again and the cards take links, as the
    // next link's 10 points show.
    EXPECT_FALSE(game.isPause);
    EXPECT_TRUE(game.TurnTimerRunning());
    link(game, 0, 0);
    EXPECT_EQ(game.score, 10);
}

}  // namespace
}  // namespace minigame_testing
