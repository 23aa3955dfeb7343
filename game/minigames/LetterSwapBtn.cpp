/*
 * Turns taps on letter tiles into a pair selection held in statics that the tiles share. The first
 * tap marks a tile, a second tap on the same tile unmarks it, and a tap on another tile completes
 * the pair and hands over to the controller's SwapLetter. From then on isSwaping makes OnBtnClick
 * ignore taps until ClearSelection runs.
 */
#include "game/minigames/LetterSwapBtn.h"

#include "game/core/content/MySprite.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/minigames/LetterSwapControl.h"

void LetterSwapBtn::Awake() {
    if (KeyBtn) click_ = engine::Subscription(KeyBtn->onClick, [this] { OnBtnClick(); });
}

void LetterSwapBtn::Init(std::string letter, int index, float size, LetterSwapControl& controller) {
    Index = index;
    Letter = std::move(letter);
    Unlock();
    Reset();
    if (KeyImg) KeyImg->setSprite(MySprite::GetKeySprite(Letter));
    rectTransform().sizeDelta = {size, size};
    if (!LSC) LSC = &controller;
}

void LetterSwapBtn::Lock() {
    if (KeyBtn) KeyBtn->interactable = false;
}

void LetterSwapBtn::Unlock() {
    if (KeyBtn) KeyBtn->interactable = true;
}

void LetterSwapBtn::Reset() {
    if (Light) Light->SetActive(false);
}

void LetterSwapBtn::ClearSelection() {
    FirstLetter.reset();
    SecondLetter.reset();
    isSwaping = false;
}

void LetterSwapBtn::OnBtnClick() {
    if (isSwaping || !LSC) return;
    if (!FirstLetter) {
        PlaySound::Play(SoundEffect::Select);
        FirstLetter = this;
        if (Light) Light->SetActive(true);
        LSC->SetGuideSecond(Index);
        return;
    }
    if (FirstLetter == this) {
        PlaySound::Play(SoundEffect::Deselect);
        FirstLetter.reset();
        Reset();
        return;
    }
    isSwaping = true;
    SecondLetter = this;
    if (Light) Light->SetActive(true);
    LSC->SwapLetter();
}

// Needs both selected tiles, so it must run before ClearSelection. It exchanges the indices and
// leaves each tile's Letter alone.
void LetterSwapBtn::SwapTheSelectLetter() {
    if (!FirstLetter || !SecondLetter) return;
    std::swap(FirstLetter->Index, SecondLetter->Index);
}
