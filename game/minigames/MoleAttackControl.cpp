/*
 * Deals each turn's words to the moles and reacts to the strike that MoleCtrl reports back.
 * WordInit draws real words, scrambles one and hands the moles in play a word each; the struck
 * mole calls Correct or Mistake, whose coroutines pause the turn timer, wait, deal again and
 * restart the timer. Start must settle isGuide before the first deal, because the tutorial places
 * the misspelled word differently.
 */
#include "game/minigames/MoleAttackControl.h"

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

void MoleAttackControl::fields(engine::Fields& f) {
    MiniGameCtrl::fields(f);
    f("MoleList", MoleList)("GuideView", GuideView);
}

std::string MoleAttackControl::BestScoreKey() const {
    return BestScoreKeys::MoleAttackBestScore();
}

std::string MoleAttackControl::ScoreLabel(int value) const {
    return UiScoreLabel(value);
}

std::string MoleAttackControl::BestLabel(int value) const {
    return UiBestLabel(value);
}

// Works on code points, so a swap cannot split a multi-byte letter. A try may pick the same place
// twice and change nothing, yet it still counts. If "trial" turns into "trail" and that is in
// `words`, the swapping goes on from "trail". An empty word gives nullopt at once.
std::optional<std::string> MoleAttackControl::OutOfOrder(const std::string& word,
                                                         const std::set<std::string>& words,
                                                         std::mt19937& random) {
    auto letters = quelt::utils::WordText::ToCodePoints(word);
    if (letters.empty()) return std::nullopt;
    std::uniform_int_distribution<size_t> at(0, letters.size() - 1);
    for (int i = 0; i < kSwapTries; ++i) {
        std::swap(letters[at(random)], letters[at(random)]);
        auto shown = quelt::utils::WordText::ToUtf8(letters);
        if (!words.count(shown)) return shown;
    }
    return std::nullopt;
}

void MoleAttackControl::Start() {
    Type = MiniGameType::MoleAttack;
    MoleCtrl::isSelected = false;
    if (MoleList.size() > 4 && MoleList[4]) MoleList[4]->gameObject().SetActive(false);
    const bool ready = DataManager::Init();
    if (!StartFrame(ready, DataManager::LastError())) return;
    TimeStart();
    TimeTurn();
    isGuide = !GameContext::prefs().HasKey(PrefKeys::MoleAttackGuide.name);
    WordInit();
    if (!isGuide) return;
    PauseTurnTimer();
    isPause = true;
    // Init sets isWrong at once, before the mole has sunk and taken its word, so the mole to lift
    // can already be found here.
    for (auto& mole : MoleList)
        if (mole && mole->isWrong && GuideView) {
            GuideView->Guide(*mole);
            break;
        }
}

// A draw is good only once its first word could be scrambled; after kDrawTries failures the error
// is shown and no mole gets a new word. The misspelled word replaces the one it was made from, so
// the list keeps its length.
void MoleAttackControl::WordInit() {
    const bool early = level < kFifthMoleAt;
    const int n = std::min(MolesInPlay(), int(MoleList.size()));
    std::optional<std::string> wrong;
    for (int draw = 0; draw < kDrawTries && !wrong; ++draw) {
        // Below level 5 the words have 4 or 5 letters, from then on 4 to 7.
        const int length = std::uniform_int_distribution<int>(4, early ? 5 : 7)(random_);
        wordList = DataManager::RandWordList(length, n);
        if (wordList.empty()) continue;
        const std::string first = wordList.front();
        wordList.erase(wordList.begin());
        wrong = OutOfOrder(first, DataManager::WordList(), random_);
    }
    if (!wrong) {
        ShowError("no misspelled word could be made from the word list");
        return;
    }
    wrongWord = *wrong;
    wordList.push_back(wrongWord);
    for (int i = 0; i < n; ++i) {
        // The misspelled word is last in the list. The tutorial takes place 0 each time, so with
        // four words the fourth mole gets it; otherwise the place is random. Each word taken is
        // removed, so its place is not dealt again.
        size_t pick =
            isGuide ? 0 : size_t(std::uniform_int_distribution<int>(0, int(wordList.size()) - 1)(random_));
        std::string word = wordList[pick];
        wordList.erase(wordList.begin() + std::ptrdiff_t(pick));
        if (MoleList[size_t(i)]) MoleList[size_t(i)]->Init(word, word == wrongWord);
    }
}

void MoleAttackControl::Correct() {
    StartCoroutine(CorrectTask());
}

void MoleAttackControl::Mistake() {
    StartCoroutine(MistakeTask());
}

engine::Task MoleAttackControl::CorrectTask() {
    if (isGuide) {
        if (GuideView) GuideView->Over();
        // Cleared before the next WordInit, so that deal is random again. The preference is
        // written only here, after a good hit, so a tutorial left early comes back in the next
        // game.
        isGuide = false;
        isPause = false;
        GameContext::prefs().SetInt(PrefKeys::MoleAttackGuide.name, 1);
    }
    PlaySound::Play(SoundEffect::Right);
    PauseTurnTimer();
    ++level;
    AddPoints();
    co_await engine::WaitSeconds{1};
    // The four moles sink before the fifth joins, and moleAdded_ keeps this from happening twice.
    // AddMole's animation lasts 0.2 + 1.5 + 0.2 = 1.9 seconds, so the 2.5-second wait lets it end
    // before the deal.
    if (level == kFifthMoleAt && !moleAdded_) {
        for (size_t i = 0; i < 4 && i < MoleList.size(); ++i)
            if (MoleList[i]) MoleList[i]->Hide();
        AddMole();
        co_await engine::WaitSeconds{2.5};
    }
    WordInit();
    co_await TimerAfterDeal();
}

// A dealt mole sinks for 0.3 seconds, waits 0.2 and rises for 0.5, so at 0.6 the rise has just
// begun when the timer starts.
engine::Task MoleAttackControl::TimerAfterDeal() {
    co_await engine::WaitSeconds{0.6};
    TimeTurn();
}

engine::Task MoleAttackControl::MistakeTask() {
    PlaySound::Play(SoundEffect::Wrong);
    PauseTurnTimer();
    // A false result ends the run: the timer is killed rather than paused, the bar is emptied, and
    // no new words are dealt.
    if (!HideNextHeart()) {
        KillTurnTimer();
        if (TimeBar) TimeBar->fillAmount = 0;
        isPause = true;
        co_await engine::WaitSeconds{1};
        GameOver();
        co_return;
    }
    co_await engine::WaitSeconds{1};
    WordInit();
    co_await TimerAfterDeal();
}

void MoleAttackControl::AddMole() {
    moleAdded_ = true;
    if (MoleList.size() < 5 || !MoleList[4]) return;
    auto& fifth = *MoleList[4];
    fifth.gameObject().SetActive(true);
    auto& rect = fifth.rectTransform();
    auto& tweens = engine().tweens();
    rect.localScale = {0.2f, 0.2f};
    tweens.play(engine::Tween::Sequence()
                    .Append(engine::tweenScale(rect, 0.2f, 0.2))
                    .Append(engine::tweenShakeScale(rect, 0.03f, 1.5))
                    .Join(engine::tweenShakeAnchorPos(rect, 3, 1.5))
                    .AppendCallback([self = engine::Handle<MoleAttackControl>(this)] {
                        // This runs 1.7 seconds after AddMole, when the game may already be gone.
                        if (!self) return;
                        PlaySound::Play(SoundEffect::Swap);
                        auto& tw = self->engine().tweens();
                        tw.play(engine::tweenScale(self->MoleList[4]->rectTransform(), 1.f, 0.2)
                                    .SetEase(engine::Ease::OutBack));
                        for (size_t i = 0; i < 4; ++i)
                            if (self->MoleList[i])
                                tw.play(engine::tweenAnchorPos(self->MoleList[i]->rectTransform(),
                                                               kFiveMolePlaces[i], 0.2)
                                            .SetEase(engine::Ease::OutBack));
                    }));
}

// Unlike after a strike there is no wait: the timer and the new deal start together.
void MoleAttackControl::OnHeartLost() {
    TimeTurn();
    WordInit();
}

void MoleAttackControl::ReStart() {
    MiniGameCtrl::ReStart();
    WordInit();
}

void MoleAttackControl::OnDestroy() {
    // The flag is static and outlives this component, which may go while a strike is still being
    // resolved.
    MoleCtrl::isSelected = false;
    MiniGameCtrl::OnDestroy();
}
