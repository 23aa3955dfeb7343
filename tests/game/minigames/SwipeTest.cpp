// Swipe rows through the shipped scene: the deal, words found forwards and backwards with the
// finger, the slide that takes and gives back keys, rows that leave the top or sit too low, the
// fixed timer's play time, and the tutorial.
#include <gtest/gtest.h>

#include <random>

#include "engine/Engine.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"
#include "game/minigames/CharacterStore.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/MiniContinue.h"
#include "game/minigames/MiniFinish.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace minigame_testing {
namespace {
using quelt::utils::WordText;

// A row has seven keys. A word of 7 letters can only start at column 0; a shorter one starts
// anywhere from 0 to 6 - length, which leaves column 6 free. For length 5 that means offsets 0 and
// 1, so the word ends on column 4 or 5.
TEST(SwipeRules, AWordSitsWithinTheRowAndAShortOneNeverEndsOnTheLastKey) {
    std::mt19937 random(4);
    for (int length = 3; length <= 7; ++length) {
        std::set<int> seen;
        // At most four offsets are possible, for length 3, so 300 draws are ample to see each of
        // them.
        for (int i = 0; i < 300; ++i) seen.insert(WordLine::Offset(length, false, random));
        const int last = length == 7 ? 0 : 6 - length;
        EXPECT_EQ(*seen.begin(), 0) << length;
        EXPECT_EQ(*seen.rbegin(), last) << length;
        // With 0 as the smallest and `last` as the largest offset, a set of last + 1 entries has
        // no gap.
        EXPECT_EQ(int(seen.size()), last + 1) << length;
    }
    // The centred offset is (7 - length) / 2 rounded down: 3 letters start at column 2, 4 and 5
    // letters at column 1, 6 and 7 letters at column 0.
    const std::pair<int, int> centred[] = {{3, 2}, {4, 1}, {5, 1}, {6, 0}, {7, 0}};
    for (auto [length, offset] : centred) EXPECT_EQ(WordLine::Offset(length, true, random), offset) << length;
}

class SwipeTest : public MiniGameTest {
protected:
    // The game with its rows stopped where they are and taking presses.
    SwipeControl& openStill() {
        auto& game = openSwipe();
        // Row 0 climbs first; a second and a half lifts it above the lowest pressable height.
        app->runFor(1.5);
        // Pause() stops the rows and also blocks presses. Clearing the flag alone lets presses
        // through again while the rows stay where they are.
        game.Pause();
        game.isPause = false;
        return game;
    }
    WordLine& row(SwipeControl& game, int i) { return *game.WordLineList[size_t(i)]; }
    SwipeKeyBtn& key(WordLine& line, int column) { return *line.WordKeyList[size_t(column)]; }
    // A word of the list of this length.
    std::string word(size_t length) {
        for (const auto& w : DataManager::WordList())
            if (WordText::ToCodePoints(w).size() == length) return w;
        // Throwing fails the test with a reason, where an empty word would only lead to a puzzling
        // mismatch later.
        throw std::runtime_error("no word of " + std::to_string(length) + " letters");
    }
    // The columns come in the order in which the keys were taken, so {3, 2} is a slide to the left
    // and differs from {2, 3}.
    std::vector<int> taken(WordLine& line) {
        std::vector<int> columns;
        for (auto& k : line.PitchKeyList) columns.push_back(k->col());
        return columns;
    }
};

TEST_F(SwipeTest, NineRowsClimbEachHidingAWordAmongLettersOfTheAlphabet) {
    auto& game = openSwipe();
    EXPECT_EQ(game.ScoreText->text, "Score:0");
    ASSERT_EQ(game.WordLineList.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        auto& line = row(game, i);
        EXPECT_EQ(line.index, i);
        EXPECT_EQ(line.gameObject().name(), std::to_string(i));
        std::string letters;
        for (auto& k : line.WordKeyList) {
            ASSERT_EQ(WordText::ToCodePoints(k->Key).size(), 1u);
            letters += k->Key;
        }
        bool hides = false;
        // Tries each run of three or more neighbouring keys, 15 in all, until one is in the list.
        // substr counts bytes, which matches the keys here because every English letter is one
        // byte.
        for (size_t from = 0; from < 7 && !hides; ++from)
            for (size_t n = 3; from + n <= 7 && !hides; ++n)
                hides = DataManager::WordList().count(letters.substr(from, n));
        EXPECT_TRUE(hides) << letters;
    }
    // Rows climb 1400 units in 9 seconds, one starting each second.
    const float y0 = row(game, 0).rectTransform().anchoredPosition.y;
    app->runFor(1);
    // 1400 units in 9 seconds is about 155.6 units for the second that was run; the tolerance of 4
    // absorbs the frame steps.
    EXPECT_NEAR(row(game, 0).rectTransform().anchoredPosition.y - y0, 1400.f / 9, 4);
    // Row 5 has not had its turn to start yet, so it must still be exactly at the start height.
    EXPECT_EQ(row(game, 5).rectTransform().anchoredPosition.y, SwipeControl::StartPos.y);
}

TEST_F(SwipeTest, AWordFoundForwardsOrBackwardsVanishesAndScores) {
    auto& game = openStill();
    auto& line = row(game, 0);
    const std::string w = word(5);
    // The second argument centres the word: five letters start at column 1, so they fill columns 1
    // to 5 and leave columns 0 and 6 to other letters.
    line.Init(w, true);
    drag(key(line, 1).gameObject(), {&key(line, 2).gameObject(), &key(line, 3).gameObject(),
                                     &key(line, 4).gameObject(), &key(line, 5).gameObject()});
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(game.ScoreText->text, "Score:10");
    for (int c = 1; c <= 5; ++c) EXPECT_TRUE(key(line, c).isUsed) << c;
    EXPECT_FALSE(key(line, 0).isUsed);
    EXPECT_TRUE(line.pitchWord.empty());
    EXPECT_FALSE(game.Line->activeSelf());
    app->runFor(0.2);
    EXPECT_TRUE(key(line, 3).Particles[0]->isAlive());

    // Init deals the row afresh, so the keys that have just vanished can be used again and the
    // same word can score a second time.
    line.Init(w, true);
    drag(key(line, 5).gameObject(), {&key(line, 4).gameObject(), &key(line, 3).gameObject(),
                                     &key(line, 2).gameObject(), &key(line, 1).gameObject()});
    EXPECT_EQ(game.score, 20);
    // A single key is judged as a one-letter word, which is none: it flashes and stays.
    line.Init(w, true);
    drag(key(line, 1).gameObject(), {});
    EXPECT_EQ(game.score, 20);
    EXPECT_FALSE(key(line, 1).isUsed);
    EXPECT_TRUE(line.PitchKeyList.empty());
}

// ZonedWord is given finger positions directly, so the thresholds can be checked to the unit: 119
// takes nothing and 120 takes a key.
TEST_F(SwipeTest, TheSlideTakesAKeyAt120UnitsAndGivesItBackAt60) {
    auto& game = openStill();
    auto& line = row(game, 0);
    struct Case {
        const char* name;
        int pressed;
        std::vector<float> moves;  // finger x, from the pressed key
        std::vector<int> taken;
        // 1 for a slide to the right, -1 to the left, and 0 while only the pressed key is held.
        int dir;
    };
    // In "and 60 back" the move to 120 takes key 4, the move to 260 takes key 5, and 200 lies 60
    // short of 260, so key 5 is given back. In "the pressed key stays" the finger travels 120
    // units from -60 to 60, yet takes nothing, as it is never 120 away from where it was pressed.
    const Case table[] = {
        {"not far enough", 3, {119}, {3}, 0},
        {"one to the right", 3, {120}, {3, 4}, 1},
        {"two to the right", 3, {120, 260}, {3, 4, 5}, 1},
        {"and 60 back", 3, {120, 260, 200}, {3, 4}, 1},
        {"all the way back", 3, {120, 60, -30}, {3}, 0},
        {"the pressed key stays", 3, {-60, 60, -59}, {3}, 0},
        {"one to the left", 3, {-120}, {3, 2}, -1},
        {"left then back", 3, {-120, -260, -200}, {3, 2}, -1},
        {"stops at the row's end", 5, {120, 260, 400}, {5, 6}, 1},
        {"stops at the row's start", 1, {-120, -260, -400}, {1, 0}, -1},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        line.Init(word(7), false);
        auto& pressed = key(line, c.pressed);
        // These three calls stand in for a finger press on the key. firstX is read only after
        // SetLineParent, because the moves are offsets from it.
        line.Press = true;
        pressed.LineationDispose();
        game.SetLineParent(pressed);
        const float x0 = game.firstX;
        for (float dx : c.moves) game.ZonedWord(x0 + dx);
        EXPECT_EQ(taken(line), c.taken);
        EXPECT_EQ(game.ZonedDir, c.dir);
        // Ends the slide and lets go of the held keys, so the next case starts with nothing taken
        // and no direction.
        game.CancelSwipe();
        line.ClearPitch();
    }
}

TEST_F(SwipeTest, AVanishedKeyStopsTheSlideWithoutSkippingAKeyOnTheWayBack) {
    auto& game = openStill();
    auto& line = row(game, 0);
    line.Init(word(7), false);
    key(line, 4).Vanish();
    line.Press = true;
    key(line, 3).LineationDispose();
    game.SetLineParent(key(line, 3));
    const float x0 = game.firstX;
    // 130 is beyond the 120 units that take a key, so only the fact that key 4 has vanished keeps
    // it out.
    game.ZonedWord(x0 + 130);
    EXPECT_EQ(taken(line), (std::vector<int>{3}));
    // Back to the left: the pressed key stays, and the next key taken is its neighbour.
    for (float dx : {60.f, -10.f, -130.f, -130.f}) game.ZonedWord(x0 + dx);
    // The last position is sent twice. The repeat is no new movement, so key 1 must not follow key
    // 2.
    EXPECT_EQ(taken(line), (std::vector<int>{3, 2}));
}

TEST_F(SwipeTest, ARowLeavingTheTopCancelsItsSwipeAndLowRowsTakeNoPresses) {
    auto& game = openSwipe();
    // Rows wait unseen for their first climb; row 2, just started, is still too low.
    EXPECT_FALSE(row(game, 8).gameObject().activeSelf());
    ASSERT_TRUE(app->runUntil([&] { return row(game, 2).gameObject().activeSelf(); }, 2));
    // The press below proves something only while the row is still under the lowest pressable
    // height.
    ASSERT_LT(row(game, 2).rectTransform().anchoredPosition.y, SwipeControl::kLowestPress);
    app->press(at(key(row(game, 2), 3).gameObject()));
    app->step();
    EXPECT_FALSE(row(game, 2).Press);
    EXPECT_TRUE(row(game, 2).PitchKeyList.empty());
    app->release(at(key(row(game, 2), 3).gameObject()));
    app->step();
    // Row 0, pressed just before it reaches the top.
    ASSERT_TRUE(app->runUntil([&] { return row(game, 0).rectTransform().anchoredPosition.y > 0; }, 9));
    app->press(at(key(row(game, 0), 3).gameObject()));
    app->step(2);
    ASSERT_TRUE(row(game, 0).Press);
    ASSERT_EQ(row(game, 0).PitchKeyList.size(), 1u);
    // A climbing row's y grows, so a value under -1000 means that it has left the top and been put
    // back below, with the finger still down.
    ASSERT_TRUE(app->runUntil([&] { return row(game, 0).rectTransform().anchoredPosition.y < -1000; }, 2));
    EXPECT_FALSE(game.lastKey);
    EXPECT_FALSE(row(game, 0).Press);
    EXPECT_TRUE(row(game, 0).PitchKeyList.empty());
    EXPECT_FALSE(game.Line->activeSelf());
    // The finger is lifted only after the row has gone. This late release must not judge the
    // cancelled swipe, so the score stays 0.
    app->release({5, 5});
    app->step();
    EXPECT_EQ(game.score, 0);
}

TEST_F(SwipeTest, EveryRunOfHeartsIsAMinuteOfPlay) {
    auto& game = openSwipe();
    // With a video ready, losing all hearts leads to the offer to continue. It is switched off
    // again before the second run, so that one ends in the result.
    video.ready = true;
    runOutOfHearts(game);
    auto* offer = popup<MiniContinue>();
    ASSERT_TRUE(offer);
    tap(offer->RewardBtn->gameObject());
    video.finish();
    app->runFor(0.5);
    EXPECT_EQ(game.RewardNum, 1);
    EXPECT_FALSE(game.isPause);
    video.ready = false;
    runOutOfHearts(game);
    auto* result = popup<MiniFinish>();
    ASSERT_TRUE(result);
    // Two runs of hearts, one before the reward and one after it, count one minute each.
    EXPECT_EQ(result->TimeText->text, "02:00");
}

TEST_F(SwipeTest, TheTutorialSpellsTheGuideWordOnRowZeroAndEndsWhenItIsFound) {
    auto& game = openSwipe(false);
    EXPECT_TRUE(game.isGuide);
    auto& line = row(game, 0);
    // The five letters of the guide word are centred, so they are read from columns 1 to 5.
    std::string letters;
    for (int c = 1; c <= 5; ++c) letters += key(line, c).Key;
    EXPECT_EQ(letters, "HELLO");
    EXPECT_TRUE(row(game, 1).isLock);
    // The rows rush up, then stop with row 0 above the dimming.
    app->runFor(1.1);
    EXPECT_EQ(line.gameObject().parent()->name(), "BG");
    // The world position is used because the row changes its parent during the tutorial and again
    // after it; an anchored position would not be comparable across the two.
    const float y = line.rectTransform().position().y;
    app->runFor(1);
    EXPECT_EQ(line.rectTransform().position().y, y);
    EXPECT_FALSE(game.isPause);
    EXPECT_FALSE(line.isLock);
    // The pause button does nothing while the tutorial runs, so no pause reaches the panels.
    tap(game.PauseBtn->gameObject());
    EXPECT_EQ(pausePanels.pauses, 0);

    drag(key(line, 1).gameObject(), {&key(line, 2).gameObject(), &key(line, 3).gameObject(),
                                     &key(line, 4).gameObject(), &key(line, 5).gameObject()});
    EXPECT_EQ(game.score, 10);
    EXPECT_FALSE(game.isGuide);
    EXPECT_EQ(GameContext::prefs().GetInt(PrefKeys::SwipeGuide.name), 1);
    EXPECT_EQ(line.gameObject().parent()->name(), "WordLineRoot");
    EXPECT_FALSE(row(game, 1).isLock);
    app->runFor(0.5);
    // Once the word is found the row is back among the others and climbs again.
    EXPECT_GT(line.rectTransform().position().y, y);
}

TEST_F(SwipeTest, GermanRowsUseGermanWordsAndLetters) {
    ShareClass::languenow = 1;
    auto& game = openSwipe(false);
    std::string letters;
    // German has a guide word of its own, also of five letters, so it sits in the same columns as
    // the English one.
    for (int c = 1; c <= 5; ++c) letters += key(row(game, 0), c).Key;
    EXPECT_EQ(letters, "HALLO");
    EXPECT_EQ(WordLine::charSet, CharacterStore::German);
    EXPECT_EQ(game.BestScoreKey(), "SwipeBestScore_German");
}

}  // namespace
}  // namespace minigame_testing
