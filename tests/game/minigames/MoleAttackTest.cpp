// Misspelled-word hitting through the shipped scene: the deal, hits and misses, the fifth mole,
// taps while moles move, the tutorial, and the words of another language.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/Engine.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/MiniFinish.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace minigame_testing {
namespace {
using quelt::utils::WordText;

// Two words have the same letters exactly when this gives the same result for both. Sorting code
// points instead of bytes keeps a multi-byte letter such as an umlaut whole.
std::u32string sorted(const std::string& word) {
    auto letters = WordText::ToCodePoints(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Six of the eight words are anagrams of one another, so a shuffle of STOP can land on five other
// listed words. With 200 draws for each word, a result that was not checked against the list would
// soon show.
TEST(MoleAttackRules, TheMisspelledWordIsNeverAWordOfTheList) {
    const std::set<std::string> words{"STOP", "POTS", "SPOT", "TOPS", "OPTS", "POST", "NOTE", "TONE"};
    std::mt19937 random(3);
    for (const auto& word : words) {
        for (int i = 0; i < 200; ++i) {
            auto wrong = MoleAttackControl::OutOfOrder(word, words, random);
            // OutOfOrder can come back empty, so the result is asserted before it is dereferenced
            // below.
            ASSERT_TRUE(wrong) << word;
            EXPECT_FALSE(words.count(*wrong)) << *wrong;
            EXPECT_EQ(sorted(*wrong), sorted(word));
        }
    }
    // A word of one repeated letter can never be misspelled: the tries end.
    EXPECT_FALSE(MoleAttackControl::OutOfOrder("EEEE", {"EEEE"}, random));
}

class MoleAttackTest : public MiniGameTest {
protected:
    // Checks only the first `moles` entries of MoleList and expects exactly one misspelled word
    // among them. Lengths are counted in code points and both bounds are inclusive. The words are
    // looked up in the list that is loaded at the time of the call, so the language must not have
    // changed since the deal.
    void expectDeal(MoleAttackControl& game, int moles, int shortest, int longest) {
        int wrong = 0;
        for (int i = 0; i < moles; ++i) {
            auto& mole = *game.MoleList[size_t(i)];
            EXPECT_TRUE(mole.gameObject().activeInHierarchy()) << i;
            const int length = int(WordText::ToCodePoints(mole.Word).size());
            EXPECT_GE(length, shortest) << mole.Word;
            EXPECT_LE(length, longest) << mole.Word;
            EXPECT_EQ(mole.WordText->text, WordText::ToUpperUtf8(mole.Word));
            if (mole.isWrong) {
                ++wrong;
                EXPECT_FALSE(DataManager::WordList().count(mole.Word)) << mole.Word;
            } else {
                EXPECT_TRUE(DataManager::WordList().count(mole.Word)) << mole.Word;
            }
        }
        EXPECT_EQ(wrong, 1);
    }
};

// Every hit is worth 10 points and one level, so after the third hit the score is 30 and the level
// 3. Until the fifth mole arrives a deal has words of 4 to 5 letters, afterwards of 4 to 7.
TEST_F(MoleAttackTest, GoodHitsScoreAndTheFifthBringsAFifthMoleWithLongerWords) {
    auto& game = openMoleAttack();
    EXPECT_EQ(game.ScoreText->text, "Score:0");
    EXPECT_FALSE(game.MoleList[4]->gameObject().activeSelf());
    expectDeal(game, 4, 4, 5);
    for (int hit = 1; hit <= MoleAttackControl::kFifthMoleAt; ++hit) {
        SCOPED_TRACE(hit);
        // Held before the tap, so the effect checked below belongs to the mole that was hit,
        // whichever mole the next deal makes the wrong one.
        auto& hitMole = wrongMole();
        tap(*hitMole.MoleRt);
        EXPECT_EQ(game.score, 10 * hit);
        EXPECT_EQ(game.level, hit);
        EXPECT_EQ(game.ScoreText->text, "Score:" + std::to_string(10 * hit));
        app->step();
        EXPECT_TRUE(hitMole.AttackEffect.at(0)->isAlive());
        if (hit == MoleAttackControl::kFifthMoleAt) {
            // The fifth mole comes in small and shakes before it grows.
            auto& fifth = game.MoleList[4]->rectTransform();
            // The shake is measured from this position, and the mole must return to it exactly
            // once it has grown.
            const auto home = fifth.anchoredPosition;
            app->runFor(1.3);
            float widest = 0;
            // For 60 frames the scale must stay between about 0.17 and 0.23 and the position
            // within 3 units of home. `widest` guards the opposite case: a mole that merely stood
            // still at 0.2 would pass both limits but not the check after the loop.
            for (int frame = 0; frame < 60; ++frame) {
                app->step();
                EXPECT_NEAR(fifth.localScale.x, 0.2f, 0.031f);
                EXPECT_LE(distance(fifth.anchoredPosition, home), 3.01f);
                widest = std::max(widest, std::abs(fifth.localScale.x - 0.2f));
            }
            EXPECT_GT(widest, 0.005f);
            app->runFor(0.8);
            EXPECT_EQ(fifth.anchoredPosition, home);
            EXPECT_FLOAT_EQ(fifth.localScale.x, 1);
        }
        waitForMoles();
        // The last round is left out here because its deal already has five moles and longer
        // words; it is checked after the loop.
        if (hit < MoleAttackControl::kFifthMoleAt) expectDeal(game, 4, 4, 5);
    }
    EXPECT_TRUE(game.MoleList[4]->gameObject().activeSelf());
    EXPECT_EQ(game.MolesInPlay(), 5);
    app->runFor(0.3);
    EXPECT_EQ(game.MoleList[0]->rectTransform().anchoredPosition, MoleAttackControl::kFiveMolePlaces[0]);
    expectDeal(game, 5, 4, 7);
    EXPECT_EQ(game.HeartIndex, 0);
}

TEST_F(MoleAttackTest, ASecondTapWhileAHitIsResolvedOrBeforeTheMolesHaveRisenDoesNothing) {
    auto& game = openMoleAttack();
    // Chosen from the same deal as the wrong mole. Had its tap counted, it would have cost a
    // heart, so a HeartIndex of 0 shows that it was dropped.
    auto& right = rightMole();
    tap(*wrongMole().MoleRt);
    tap(*right.MoleRt);
    EXPECT_EQ(game.HeartIndex, 0);
    EXPECT_EQ(game.score, 10);
    // The next deal: the moles sink and rise; taps meanwhile are not taken.
    app->runFor(1.1);
    // Without this precondition the taps below could land on moles that are already up and would
    // prove nothing about moving ones.
    ASSERT_FALSE(game.MoleList[0]->Risen());
    // Whichever of the two moles is misspelled, a tap that counted would show: as a score of 20
    // for a wrong word, or as a HeartIndex of 1 for a real one.
    tap(*game.MoleList[0]->MoleRt);
    tap(*game.MoleList[1]->MoleRt);
    EXPECT_EQ(game.HeartIndex, 0);
    EXPECT_EQ(game.score, 10);
}

TEST_F(MoleAttackTest, HittingARealWordCostsAHeartAndTheLastEmptiesTheBarAtOnce) {
    auto& game = openMoleAttack();
    for (int miss = 1; miss <= 2; ++miss) {
        tap(*rightMole().MoleRt);
        EXPECT_EQ(game.HeartIndex, miss);
        // Hearts go out from the front of the array: the first miss switches off HeartArr[0], the
        // second HeartArr[1].
        EXPECT_FALSE(game.HeartArr[size_t(miss - 1)]->activeSelf());
        waitForMoles();
        EXPECT_EQ(game.level, 0);
    }
    tap(*rightMole().MoleRt);
    EXPECT_EQ(game.TimeBar->fillAmount, 0);
    // The bar is empty at once, but the result opens later: not yet 0.8 seconds after the last
    // miss, and by 1.5 seconds.
    app->runFor(0.8);
    EXPECT_FALSE(popup<MiniFinish>());
    app->runFor(0.7);
    EXPECT_TRUE(popup<MiniFinish>());
}

TEST_F(MoleAttackTest, ARunOutTimerCostsAHeartAndDealsANewTurn) {
    auto& game = openMoleAttack();
    // The joined string is a copy, so it still holds the old words after the moles have been dealt
    // new ones.
    const auto before = game.MoleList[0]->Word + game.MoleList[1]->Word + game.MoleList[2]->Word;
    ASSERT_TRUE(app->runUntil([&] { return game.HeartIndex == 1; }, game.TurnSeconds() + 1));
    waitForMoles();
    EXPECT_EQ(game.level, 0);
    EXPECT_NE(game.MoleList[0]->Word + game.MoleList[1]->Word + game.MoleList[2]->Word, before);
    runOutOfHearts(game);
    EXPECT_TRUE(popup<MiniFinish>());
}

TEST_F(MoleAttackTest, TheTutorialLiftsTheMisspelledMoleAndEndsWithItsHit) {
    auto& game = openMoleAttack(false);
    EXPECT_TRUE(game.isGuide);
    EXPECT_TRUE(game.isPause);
    // The tutorial's misspelled word sits on the mole at index 3. That mole is moved under Guide
    // for the lesson and goes back under Canvas when it is hit.
    auto& wrong = *game.MoleList[3];
    EXPECT_TRUE(wrong.isWrong);
    EXPECT_EQ(wrong.gameObject().parent()->name(), "Guide");
    EXPECT_FALSE(game.TurnTimerRunning());
    tap(*wrong.MoleRt);
    EXPECT_FALSE(game.isGuide);
    EXPECT_EQ(GameContext::prefs().GetInt(PrefKeys::MoleAttackGuide.name), 1);
    EXPECT_EQ(wrong.gameObject().parent()->name(), "Canvas");
    EXPECT_FALSE(object("Canvas/Guide")->activeSelf());
    waitForMoles();
    // The turn timer stands still during the tutorial and starts only for the deal that follows
    // it, once the moles are up.
    app->runFor(0.7);
    EXPECT_TRUE(game.TurnTimerRunning());
}

TEST_F(MoleAttackTest, GermanPlaysWithGermanWordsAndEnglishAfterwardsWithEnglish) {
    ShareClass::languenow = 1;
    auto& german = openMoleAttack();
    EXPECT_TRUE(DataManager::WordList().count("HALLO"));
    expectDeal(german, 4, 4, 5);
    EXPECT_EQ(german.BestScoreKey(), "MoleAttackBestScore_German");
    // Opening the game a second time in one process must replace the German list, not keep it.
    // `german` is not read again after this point.
    ShareClass::languenow = 0;
    auto& english = openMoleAttack();
    EXPECT_TRUE(DataManager::WordList().count("HELLO"));
    expectDeal(english, 4, 4, 5);
}

}  // namespace
}  // namespace minigame_testing
