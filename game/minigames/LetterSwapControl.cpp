/*
 * Runs the rounds of a word puzzle: it shows two pictures, deals the scrambled letters as tiles
 * and checks the spelling after each swap. WordInit or StartGuide deals through PlaceTiles, a
 * tile's second tap leads to SwapLetter, and the end of its animation updates wrongWord and starts
 * CheckSuccess, which deals the next word once the spelling is right. Tiles move between WordList,
 * the ones on show, and WordPoor, the hidden ones kept for reuse. The tile selection is static, so
 * Start and OnDestroy both clear it.
 */
#include "game/minigames/LetterSwapControl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/WordText.h"
#include "game/minigames/BestScoreKeys.h"
#include "game/minigames/DataManager.h"

namespace {
// Drawing the same word again is rare; past this many tries two different letters are exchanged.
constexpr int kScrambleTries = 16;

// Splits by code point and not by byte, so a letter of several UTF-8 bytes stays whole on one
// tile.
std::vector<std::string> letters(const std::string& word) {
    std::vector<std::string> out;
    for (char32_t c : quelt::utils::WordText::ToCodePoints(word))
        out.push_back(quelt::utils::WordText::ToUtf8({&c, 1}));
    return out;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += p;
    return out;
}
}  // namespace

void LetterSwapControl::fields(engine::Fields& f) {
    MiniGameCtrl::fields(f);
    f("LeftImg", LeftImg)("RightImg", RightImg)("PicRoot", PicRoot)("LetterRoot", LetterRoot)("HLG", HLG)(
        "TileTemplate", TileTemplate)("GuideView", GuideView);
}

std::string LetterSwapControl::BestScoreKey() const {
    return BestScoreKeys::LetterSwapBestScore();
}

// Each try makes 2 to 4 exchanges of random places. The two places may be equal and exchanges can
// undo each other, so a try can end at the word itself and is then thrown away.
std::vector<std::string> LetterSwapControl::Scramble(const std::string& word, std::mt19937& random) {
    const auto original = letters(word);
    const int n = int(original.size());
    if (n < 2) return original;
    for (int attempt = 0; attempt < kScrambleTries; ++attempt) {
        auto shown = original;
        const int swaps = std::uniform_int_distribution<int>(2, 4)(random);
        for (int s = 0; s < swaps; ++s) {
            int a = std::uniform_int_distribution<int>(0, n - 1)(random);
            int b = std::uniform_int_distribution<int>(0, n - 1)(random);
            std::swap(shown[size_t(a)], shown[size_t(b)]);
        }
        if (shown != original) return shown;
    }
    // Fallback when the tries gave nothing new: the first letter changes places with the first one
    // that differs from it, so AAB becomes BAA. If no letter differs, the word is returned
    // unchanged.
    auto shown = original;
    for (int i = 1; i < n; ++i)
        if (shown[size_t(i)] != shown[0]) {
            std::swap(shown[0], shown[size_t(i)]);
            break;
        }
    return shown;
}

void LetterSwapControl::Start() {
    Type = MiniGameType::LetterSwap;
    LetterSwapBtn::ClearSelection();
    LetterSwapBtn::LSC = this;
    // The resting places are recorded before WordInit moves both roots to kSlideFrom, as the
    // slides need them as their targets.
    if (PicRoot) picHome_ = PicRoot->rectTransform().anchoredPosition;
    if (LetterRoot) lettersHome_ = LetterRoot->rectTransform().anchoredPosition;
    if (TileTemplate) TileTemplate->SetActive(false);
    const bool ready = DataManager::InitPicWord();
    if (!StartFrame(ready, DataManager::LastError())) return;
    TimeStart();
    if (GameContext::prefs().HasKey(PrefKeys::LetterSwapGuide.name))
        WordInit();
    else
        StartGuide();
}

void LetterSwapControl::ShowPictures() {
    if (LeftImg) LeftImg->setSprite(DataManager::Pic(word + "_1"));
    if (RightImg) RightImg->setSprite(DataManager::Pic(word + "_2"));
}

// Deals a new word while the pictures and tiles slide in from the side. TimeTurn waits for the end
// of the picture slide, so the slide does not use up the player's time; with no PicRoot there is
// no slide to wait for and it is called at the end.
void LetterSwapControl::WordInit() {
    if (TimeBar) TimeBar->fillAmount = 1;
    auto& tweens = engine().tweens();
    if (LetterRoot) {
        auto& rect = LetterRoot->rectTransform();
        rect.anchoredPosition = {kSlideFrom, lettersHome_.y};
        tweens.play(engine::tweenAnchorPosX(rect, lettersHome_.x, kSlideSeconds));
    }
    if (PicRoot) {
        auto& rect = PicRoot->rectTransform();
        rect.anchoredPosition = {kSlideFrom, picHome_.y};
        tweens.play(
            engine::tweenAnchorPosX(rect, picHome_.x, kSlideSeconds).OnComplete([this] { TimeTurn(); }));
    }
    word = DataManager::RnadPicWord();
    ShowPictures();
    wrongWord = Scramble(word, random_);
    PlaceTiles();
    if (!PicRoot) TimeTurn();
}

// Fills WordList with one tile per letter, taking hidden tiles from WordPoor first and copying the
// template when none is left. Six letters give tiles of 1000 / 6 = 166 units. The layout group is
// switched on again because SwapLetter turns it off.
void LetterSwapControl::PlaceTiles() {
    if (HLG) HLG->setEnabled(true);
    const float size = float(TileSize(wrongWord.size()));
    for (size_t i = 0; i < wrongWord.size(); ++i) {
        LetterSwapBtn* tile = nullptr;
        // Handles whose tile no longer exists are dropped from the pool on the way.
        while (!WordPoor.empty() && !tile) {
            tile = WordPoor.back().get();
            WordPoor.pop_back();
        }
        if (tile) {
            tile->gameObject().SetActive(true);
            // A reused tile was shrunk to scale 0 when its word was solved.
            tile->rectTransform().localScale = {1, 1};
        } else if (TileTemplate && LetterRoot) {
            auto* copy = engine().Instantiate(*TileTemplate, LetterRoot.get());
            copy->SetActive(true);
            tile = copy->GetComponent<LetterSwapBtn>();
        }
        if (!tile) continue;
        WordList.emplace_back(tile);
        tile->Init(wrongWord[i], int(i), size, *this);
        // Reused tiles come in any sibling order, so each is moved to the end in turn; the layout
        // group then shows them in letter order.
        tile->gameObject().SetAsLastSibling();
    }
}

// Deals a fixed puzzle that one swap solves: exchanging tiles 0 and 4 of OOWBCY spells COWBOY.
// Tile 0 alone can be tapped at first, and the pause lasts until the first swap.
void LetterSwapControl::StartGuide() {
    isGuide = true;
    isPause = true;
    word = std::string(DataManager::kGuidePictureWord);
    ShowPictures();
    wrongWord = letters(std::string(kGuideScramble));
    PlaceTiles();
    for (size_t i = 1; i < WordList.size(); ++i)
        if (WordList[i]) WordList[i]->Lock();
    if (GuideView && LetterRoot && !WordList.empty() && WordList[0])
        GuideView->Guide(*LetterRoot, *WordList[0]);
}

// Called when a tile becomes the first selection. Tile 4 is opened and tile 0 locked, so the
// player can finish the swap but not take the selection back.
void LetterSwapControl::SetGuideSecond(int index) {
    if (!isGuide || index != 0 || WordList.size() < 5) return;
    if (GuideView && WordList[4]) GuideView->SetPos(*WordList[4]);
    if (WordList[4]) WordList[4]->Unlock();
    if (WordList[0]) WordList[0]->Lock();
}

void LetterSwapControl::EndGuide() {
    if (GuideView) GuideView->Over();
    isGuide = false;
    GameContext::prefs().SetInt(PrefKeys::LetterSwapGuide.name, 1);
    for (auto& tile : WordList)
        if (tile) tile->Unlock();
}

void LetterSwapControl::SwapLetter() {
    LetterSwapBtn* first = LetterSwapBtn::FirstLetter.get();
    LetterSwapBtn* second = LetterSwapBtn::SecondLetter.get();
    if (!first || !second) {
        LetterSwapBtn::ClearSelection();
        return;
    }
    if (isGuide) EndGuide();
    // The tutorial has not called TimeTurn before this point, so the first swap lifts the pause
    // and does it.
    if (firstSwap) {
        firstSwap = false;
        isPause = false;
        TimeTurn();
    }
    PlaySound::Play(SoundEffect::Swap);
    // With the layout group on, the change of sibling order below would rearrange the row and work
    // against the tweens.
    if (HLG) HLG->setEnabled(false);
    first->gameObject().SetAsLastSibling();
    second->gameObject().SetAsLastSibling();
    auto& tweens = engine().tweens();
    const auto a = first->rectTransform().anchoredPosition, b = second->rectTransform().anchoredPosition;
    tweens.play(engine::tweenAnchorPos(first->rectTransform(), b, kSwapSeconds));
    // Both tweens last equally long, so the completion of this one stands for the pair. It holds
    // handles because the controller or a tile may be destroyed while the tiles move.
    tweens.play(engine::tweenAnchorPos(second->rectTransform(), a, kSwapSeconds)
                    .OnComplete([self = engine::Handle<LetterSwapControl>(this),
                                 firstH = engine::Handle<LetterSwapBtn>(first),
                                 secondH = engine::Handle<LetterSwapBtn>(second)] {
                        if (!self || !firstH || !secondH) {
                            LetterSwapBtn::ClearSelection();
                            return;
                        }
                        auto& shown = self->wrongWord;
                        // The indices are read before SwapTheSelectLetter exchanges them. With O
                        // at 0 and C at 4, shown[0] becomes C and shown[4] becomes O.
                        const size_t i = size_t(firstH->Index), j = size_t(secondH->Index);
                        if (i < shown.size() && j < shown.size()) {
                            shown[i] = secondH->Letter;
                            shown[j] = firstH->Letter;
                        }
                        LetterSwapBtn::SwapTheSelectLetter();
                        firstH->Reset();
                        secondH->Reset();
                        LetterSwapBtn::ClearSelection();
                        self->StartCoroutine(self->CheckSuccess());
                    }));
}

engine::Task LetterSwapControl::CheckSuccess() {
    // Spellings are compared and not tiles, so it doesn't matter which of two equal letters stands
    // where.
    if (joined(wrongWord) != word) co_return;
    AddScore(300, 2);
    PlaySound::Play(SoundEffect::Right);
    PauseTurnTimer();
    ++level;
    auto& tweens = engine().tweens();
    for (auto& tile : WordList) {
        if (!tile) continue;
        // ClearSelection has already ended the swap, so this lock is what keeps taps out while the
        // tiles shrink. The wait below lasts as long as the shrinking.
        tile->Lock();
        tweens.play(engine::tweenScale(tile->rectTransform(), 0.f, 1.5).SetEase(engine::Ease::InBack));
    }
    co_await engine::WaitSeconds{1.5};
    for (auto& tile : WordList) {
        if (!tile) continue;
        tile->gameObject().SetActive(false);
        WordPoor.push_back(tile);
    }
    WordList.clear();
    WordInit();
}

void LetterSwapControl::OnDestroy() {
    LetterSwapBtn::ClearSelection();
    LetterSwapBtn::LSC.reset();
    MiniGameCtrl::OnDestroy();
}
