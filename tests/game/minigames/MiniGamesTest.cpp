// The mini games through the shipped composition: the chooser from the theme home, the letter
// swap played with taps, its tutorial, the common frame (hearts, pause, back key, best score),
// and the continue and result panels with their one payment.
#include <gtest/gtest.h>

#include <random>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/MiniContinue.h"
#include "game/minigames/MiniFinish.h"
#include "game/minigames/MiniGameSelect.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace minigame_testing {
namespace {
using quelt::model::LevelManager;

// With 18 levels completed the player is on level 19, one short of 20; with 19 completed the next
// level is 20 and the entry opens.
TEST(MiniGameSelectRules, AnEntryOpensAtTheLevelAfterTheCompletedOnes) {
    EXPECT_TRUE(MiniGameSelect::IsLocked(20, 18));
    EXPECT_FALSE(MiniGameSelect::IsLocked(20, 19));
    EXPECT_FALSE(MiniGameSelect::IsLocked(20, 25));
}

// 125 seconds is 2 times 60 plus 5. Minutes do not roll over into hours, so 3600 seconds reads
// 60:00.
TEST(MiniFinishRules, PlayTimeShowsMinutesAndSeconds) {
    EXPECT_EQ(MiniFinish::TimeLabel(125), "02:05");
    EXPECT_EQ(MiniFinish::TimeLabel(0), "00:00");
    EXPECT_EQ(MiniFinish::TimeLabel(3600), "60:00");
}

// The fixed seed makes a failure repeatable. The short words are the hard ones: AB has a single
// other order, and AAB has three distinct orders of which one is the word itself. ÉTÉ checks that
// the scramble yields three letters, not five bytes.
TEST(LetterSwapRules, TheScrambleNeverSpellsTheWord) {
    std::mt19937 random(1);
    for (std::string word : {"COWBOY", "AB", "TEAPOT", "SEESAW", "ÉTÉ", "AAB"}) {
        for (int i = 0; i < 500; ++i) {
            auto shown = LetterSwapControl::Scramble(word, random);
            std::string joined;
            for (auto& l : shown) joined += l;
            ASSERT_NE(joined, word) << "try " << i;
            ASSERT_EQ(shown.size(), quelt::utils::WordText::ToCodePoints(word).size());
        }
    }
    // One letter repeated cannot be scrambled: it comes back as it is rather than loop.
    EXPECT_EQ(LetterSwapControl::Scramble("AAA", random), (std::vector<std::string>{"A", "A", "A"}));
}

// The turn starts at 8 seconds and loses one for every ten words solved, down to 3: 25 solved
// gives 8 minus 2, and 50 or 400 give 3. The values on both sides of a step, 9 and 10 or 49 and
// 50, pin its edge. The tile sizes fit 1000 divided by the letter count with the fraction dropped.
TEST(LetterSwapRules, TimerAndTileSizes) {
    const std::pair<int, double> timers[] = {{0, 8}, {9, 8}, {10, 7}, {25, 6}, {49, 4}, {50, 3}, {400, 3}};
    for (auto [solved, seconds] : timers)
        EXPECT_EQ(LetterSwapControl::TurnSecondsFor(solved), seconds) << solved;
    EXPECT_EQ(LetterSwapControl::TileSize(6), 166);
    EXPECT_EQ(LetterSwapControl::TileSize(8), 125);
}

TEST_F(MiniGameTest, TheHomesGamesButtonOpensTheChooserWithLocksByProgress) {
    // 39 completed levels sit on the edge of the second entry: the next level is 40, so it is
    // open, while the entry at 50 stays locked.
    LevelManager::SetLatestLevel(39);
    openScene("Start2");
    tapObject("Canvas/RightIcons/MiniGameBtn");
    app->runFor(0.5);
    auto* chooser = popup<MiniGameSelect>();
    ASSERT_TRUE(chooser);
    // English: all five games; unlock levels 30, 40, 50, 60, 60 against 39 completed levels.
    const bool locked[] = {false, false, true, true, true};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto& item = *chooser->SelectItems[i];
        EXPECT_TRUE(item.gameObject().activeSelf());
        EXPECT_EQ(item.isLock, locked[i]);
        EXPECT_EQ(item.LockGo->activeSelf(), locked[i]);
    }
    EXPECT_EQ(chooser->SelectItems[2]->LockText->text, "Unlocks at level 50");
    EXPECT_EQ(chooser->SelectItems[2]->gameObject().rectTransform().anchoredPosition,
              MiniGameSelect::PosArray[2]);
    // A locked entry does nothing.
    tap(chooser->SelectItems[2]->gameObject());
    // The wait gives an unwanted scene change time to happen before the scene is checked.
    app->runFor(2);
    EXPECT_EQ(scene(), "Start2");
    tap(chooser->SelectItems[1]->gameObject());
    ASSERT_TRUE(app->runUntil([&] { return scene() == "LetterSwap"; }, 3));
    EXPECT_TRUE(letterSwap());
}

// The language is set before the chooser opens, since the entries are shown or hidden by it. Only
// entries 0 and 2 remain, and the panel is opened directly instead of through the home button.
TEST_F(MiniGameTest, OutsideEnglishTheChooserOffersTheGamesOfAllFiveLanguages) {
    ShareClass::languenow = 1;
    LevelManager::SetLatestLevel(1, 100);
    openScene("Start2");
    ASSERT_TRUE(MiniGameSelect::Open());
    app->runFor(0.5);
    auto* chooser = popup<MiniGameSelect>();
    ASSERT_TRUE(chooser);
    const bool shown[] = {true, false, true, false, false};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(chooser->SelectItems[i]->gameObject().activeSelf(), shown[i]) << i;
    // The close button hides the overlay again.
    tap(chooser->CloseBtn->gameObject());
    app->runFor(0.5);
    EXPECT_FALSE(ShareClass::zhepanl->activeSelf());
}

// Follows one whole game: solve a word, lose all hearts, collect, and return home. It checks the
// shared flags at both ends, because isMiniGameReward and LSC are static and would carry over into
// the next scene.
TEST_F(MiniGameTest, LetterSwapPlaysToTheResultPanelAndPaysOnCollect) {
    auto& game = openLetterSwap();
    const int before = coins();
    EXPECT_TRUE(MiniGameCtrl::isMiniGameReward);
    EXPECT_EQ(game.ScoreText->text, "SCORE:0");
    EXPECT_EQ(game.BestScoreText->text, "BestScore:0");
    ASSERT_FALSE(game.word.empty());
    std::string shown;
    for (auto& l : game.wrongWord) shown += l;
    EXPECT_NE(shown, game.word);
    EXPECT_TRUE(game.LeftImg->sprite());
    EXPECT_TRUE(game.TurnTimerRunning());

    // Kept as a copy, because game.word is replaced when the next word comes in.
    const std::string first = game.word;
    solve();
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(game.ScoreText->text, "SCORE:10");
    EXPECT_EQ(game.level, 1);
    // The score is checked before this wait and the new word after it, as the next word arrives
    // only some time after the solve.
    app->runFor(1.6);
    EXPECT_NE(game.word, first);

    // Three run-outs of the same word: a heart each, then the game is over. No video is ready,
    // so the result panel comes at once.
    runOutOfHearts();
    EXPECT_EQ(game.HeartIndex, 3);
    for (auto& heart : game.HeartArr) EXPECT_FALSE(heart->activeSelf());
    EXPECT_EQ(GameContext::prefs().GetInt("LetterSwapBestScore"), 10);
    auto* result = popup<MiniFinish>();
    ASSERT_TRUE(result);
    // Ten points pay one coin.
    EXPECT_EQ(result->CoinText->text, "x 1");
    EXPECT_EQ(result->TimeText->text, MiniFinish::TimeLabel(game.Time));
    // With one word solved a turn lasts 8 seconds, so three run-outs take 24, and the solved word
    // adds some more.
    EXPECT_GT(game.Time, 24);
    EXPECT_EQ(result->SubheadText->text, "You scored 10 points!");
    EXPECT_TRUE(result->BtnGo[MiniFinish::Collect]->activeSelf());
    EXPECT_FALSE(result->BtnGo[MiniFinish::Video]->activeSelf());

    tap(result->CollectBtn->gameObject());
    EXPECT_EQ(coins(), before + 1);
    ASSERT_TRUE(app->runUntil([&] { return scene() == "Start2"; }, 4));
    EXPECT_FALSE(MiniGameCtrl::isMiniGameReward);
    EXPECT_FALSE(LetterSwapBtn::LSC);
    // Checked again at home, so a second payment made while leaving the scene would show.
    EXPECT_EQ(coins(), before + 1);
}

// The fixed row OOWBCY needs just one swap, places 0 and 4, to spell COWBOY. The tutorial leads to
// it by turning off the other tiles, and the timer stands still meanwhile so the player cannot
// lose a heart.
TEST_F(MiniGameTest, LetterSwapTutorialSwapsCowboyAndEnds) {
    auto& game = openLetterSwap(false);
    EXPECT_TRUE(game.isGuide);
    EXPECT_TRUE(game.isPause);
    EXPECT_EQ(game.word, "COWBOY");
    EXPECT_EQ(game.wrongWord, (std::vector<std::string>{"O", "O", "W", "B", "C", "Y"}));
    EXPECT_FALSE(game.TurnTimerRunning());
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(tile(i).KeyBtn->interactable) << i;
    // The back key does nothing while the tutorial runs.
    app->back();
    app->step();
    EXPECT_EQ(pausePanels.pauses, 0);

    tap(tile(0).gameObject());
    // Once picked, the first tile is disabled as well, so in the tutorial it cannot be deselected,
    // and tile 4 becomes tappable.
    EXPECT_FALSE(tile(0).KeyBtn->interactable);
    EXPECT_TRUE(tile(4).KeyBtn->interactable);
    tap(tile(4).gameObject());
    app->runFor(0.5);
    EXPECT_FALSE(game.isGuide);
    EXPECT_FALSE(game.isPause);
    // The preference is stored by finishing the tutorial, which is what keeps it from running on
    // the next visit.
    EXPECT_EQ(GameContext::prefs().GetInt(PrefKeys::LetterSwapGuide.name), 1);
    EXPECT_EQ(game.score, 10);
    EXPECT_FALSE(app->find("Canvas/Guide"));
}

// The selection and the swap flag are statics shared by the tiles, so the test reads them from the
// class. The tap on tile 2 comes one frame into the swap; had it been taken, FirstLetter would
// still be set at the end or the row would differ by more than the swap of 0 and 1.
TEST_F(MiniGameTest, TappingTheSelectedTileDeselectsAndTapsDuringASwapAreIgnored) {
    auto& game = openLetterSwap();
    auto before = game.wrongWord;
    tap(tile(0).gameObject());
    EXPECT_EQ(LetterSwapBtn::FirstLetter.get(), &tile(0));
    tap(tile(0).gameObject());
    EXPECT_FALSE(LetterSwapBtn::FirstLetter);
    EXPECT_FALSE(tile(0).Light->activeSelf());

    tap(tile(0).gameObject());
    tap(tile(1).gameObject());
    EXPECT_TRUE(LetterSwapBtn::isSwaping);
    tap(tile(2).gameObject());  // mid-swap
    app->runFor(0.4);
    EXPECT_FALSE(LetterSwapBtn::isSwaping);
    EXPECT_FALSE(LetterSwapBtn::FirstLetter);
    std::swap(before[0], before[1]);
    EXPECT_EQ(game.wrongWord, before);
}

// The overlay alone is enough to pause the game, whichever panel raised it. Bar and clock are
// sampled right after it is shown, before another frame runs, so they must be unchanged three
// seconds later.
TEST_F(MiniGameTest, APopupPausesTheTimerAndTheBackKeyOpensThePause) {
    auto& game = openLetterSwap();
    app->runFor(1);
    ShareClass::zhepanlset(true);
    const float fill = game.TimeBar->fillAmount;
    const int time = game.Time;
    app->runFor(3);
    EXPECT_TRUE(game.isPause);
    EXPECT_FLOAT_EQ(game.TimeBar->fillAmount, fill);
    EXPECT_EQ(game.Time, time);
    ShareClass::zhepanlset(false);
    // Long enough for the clock, which counts whole seconds, to move on after the overlay is gone.
    app->runFor(1.5);
    EXPECT_FALSE(game.isPause);
    EXPECT_LT(game.TimeBar->fillAmount, fill);
    EXPECT_GT(game.Time, time);

    app->back();
    app->step();
    EXPECT_EQ(pausePanels.pauses, 1);
    // Not while a finger is down.
    app->press({540, 1700});
    app->step();
    app->back();
    app->step();
    EXPECT_EQ(pausePanels.pauses, 1);
    app->release({540, 1700});
    app->step();
    tap(game.PauseBtn->gameObject());
    // The button adds one to the count the back key left at 1, so the key press made with the
    // finger down was dropped, not postponed.
    EXPECT_EQ(pausePanels.pauses, 2);
}

// The video stays ready throughout, so the missing offer after the last round can only come from
// the number of continues used. Each round must restore all hearts and restart the timer, or the
// next run-out would not play through.
TEST_F(MiniGameTest, AContinueIsOfferedWhileAVideoIsReadyAndFewerThanThreeWereUsed) {
    video.ready = true;
    auto& game = openLetterSwap();
    for (int round = 0; round < MiniGameCtrl::kMaxContinues; ++round) {
        SCOPED_TRACE(round);
        runOutOfHearts();
        auto* offer = popup<MiniContinue>();
        ASSERT_TRUE(offer);
        tap(offer->RewardBtn->gameObject());
        EXPECT_EQ(video.shown, round + 1);
        // Disabled while the video plays, so a second tap cannot ask for another one.
        EXPECT_FALSE(offer->RewardBtn->interactable);
        // The continue is granted by the video's callback, not by the tap.
        video.finish();
        app->runFor(0.5);
        EXPECT_FALSE(popup<MiniContinue>());
        EXPECT_EQ(game.RewardNum, round + 1);
        EXPECT_EQ(game.HeartIndex, 0);
        EXPECT_FALSE(game.isPause);
        for (auto& heart : game.HeartArr) EXPECT_TRUE(heart->activeSelf());
        EXPECT_TRUE(game.TurnTimerRunning());
    }
    // The fourth game over goes straight to the result panel.
    runOutOfHearts();
    EXPECT_FALSE(popup<MiniContinue>());
    EXPECT_TRUE(popup<MiniFinish>());
}

// Leaving the offer with the back key counts as declining it: the result follows and no video is
// requested.
TEST_F(MiniGameTest, GivingUpOrTheBackKeyOnTheContinuePanelOpensTheResult) {
    video.ready = true;
    openLetterSwap();
    runOutOfHearts();
    ASSERT_TRUE(popup<MiniContinue>());
    app->back();
    app->runFor(0.5);
    EXPECT_TRUE(popup<MiniFinish>());
    EXPECT_EQ(video.shown, 0);
}

// Each case leaves the same result of 35 points by a different route, including routes that
// overlap. Plain leaving pays 3 coins, 35 divided by 10 with the rest dropped. The video pays 7,
// which fits doubling the points first, 70 divided by 10, and not doubling the 3 coins.
TEST_F(MiniGameTest, TheResultPaysOnceWhicheverWayItIsLeft) {
    struct Case {
        const char* what;
        bool video;
        std::function<void(MiniFinish&)> leave;
        int paid;
    };
    const Case cases[] = {
        {"collect", false, [this](MiniFinish& r) { tap(r.CollectBtn->gameObject()); }, 3},
        {"collect, then the back key", false,
         [this](MiniFinish& r) {
             tap(r.CollectBtn->gameObject());
             // The back key arrives while the collect is still under way and must not pay a second
             // time.
             app->back();
             app->step();
         },
         3},
        {"the back key", true,
         [this](MiniFinish&) {
             app->back();
             app->step();
         },
         3},
        {"the video", true,
         [this](MiniFinish& r) {
             tap(r.RewardBtn->gameObject());
             video.finish();
             app->runFor(1);
         },
         7},
        {"the video, then the back key and the video again", true,
         [this](MiniFinish& r) {
             tap(r.RewardBtn->gameObject());
             // Finishing the video empties the stored callback, so a copy is kept to call it a
             // second time below.
             auto watched = video.watched;
             video.finish();
             app->back();
             app->step();
             watched();
             app->runFor(1);
         },
         7},
        {"the back key, then a late video", true,
         [this](MiniFinish& r) {
             tap(r.RewardBtn->gameObject());
             // The back key settles the payment at 3 while the video is still open, so the
             // callback that comes later must add nothing.
             app->back();
             app->step();
             video.finish();
             app->runFor(1);
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        video.ready = c.video;
        auto& game = openLetterSwap();
        // With a video ready the continue panel would otherwise come first and popup would find no
        // result.
        game.RewardNum = MiniGameCtrl::kMaxContinues;  // no continue offer
        game.score = 35;
        // Read afresh in each case, because the coins of earlier cases stay in the total.
        const int before = coins();
        runOutOfHearts();
        auto* result = popup<MiniFinish>();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->BtnGo[MiniFinish::Video]->activeSelf(), c.video);
        c.leave(*result);
        app->runFor(1.5);
        EXPECT_EQ(coins(), before + c.paid);
        ASSERT_TRUE(app->runUntil([&] { return scene() == "Start2"; }, 5));
        // The total is compared both after leaving the panel and once home, so neither step may
        // pay again.
        EXPECT_EQ(coins(), before + c.paid);
        // Drops a callback that was never run, so it cannot reach into the next case after its
        // panel is gone.
        video.watched = nullptr;
    }
}

// Without points the panel swaps the collect button for one that only leaves, and the coin total
// must stay the same.
TEST_F(MiniGameTest, AScoreOfNothingLeavesWithoutCoins) {
    openLetterSwap();
    const int before = coins();
    runOutOfHearts();
    auto* result = popup<MiniFinish>();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->BtnGo[MiniFinish::Collect]->activeSelf());
    ASSERT_TRUE(result->BtnGo[MiniFinish::NoCoin]->activeSelf());
    tap(result->NoCoinBtn->gameObject());
    ASSERT_TRUE(app->runUntil([&] { return scene() == "Start2"; }, 2));
    EXPECT_EQ(coins(), before);
}

TEST_F(MiniGameTest, ABestScoreIsKeptWhenTheGameEndsBelowIt) {
    // Stored before the scene opens, because the label already shows it when the game starts.
    GameContext::prefs().SetInt("LetterSwapBestScore", 50);
    auto& game = openLetterSwap();
    EXPECT_EQ(game.BestScoreText->text, "BestScore:50");
    // One solved word scores 10, which is below 50, so the end of the game must not overwrite the
    // stored best.
    solve();
    runOutOfHearts();
    EXPECT_EQ(GameContext::prefs().GetInt("LetterSwapBestScore"), 50);
    auto* result = popup<MiniFinish>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->BestText->text, "50");
}

// The replacement list has to be in place before the scene loads it. With no playable word the
// game builds no tiles and goes to its result at once, so no hearts are run out here, and the exit
// is the button for a score of nothing.
TEST_F(MiniGameTest, MissingPictureWordsEndTheGameWithAMessage) {
    app->engine().resources().addMemory("MiniGame/PicWord.txt", "COWBOY\n");
    auto& game = openLetterSwap();
    EXPECT_TRUE(game.ErrorText->gameObject().activeSelf());
    EXPECT_TRUE(game.WordList.empty());
    auto* result = popup<MiniFinish>();
    ASSERT_TRUE(result);
    tap(result->NoCoinBtn->gameObject());
    ASSERT_TRUE(app->runUntil([&] { return scene() == "Start2"; }, 2));
}

}  // namespace
}  // namespace minigame_testing
