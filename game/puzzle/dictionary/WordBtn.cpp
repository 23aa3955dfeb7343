/*
 * Swaps a word button's sprite as its look or pressed state changes, and turns a tap into a
 * meaning lookup. isRed picks the sprite pair: the normal sprite comes from the button's own red
 * list, the pressed one from static strings that all buttons share. InitSpriteState has to run
 * before a press can show a pressed sprite.
 */
#include "game/puzzle/dictionary/WordBtn.h"

#include "game/GameServices.h"
#include "game/core/state/ShareClass.h"

void WordBtn::InitSpriteState(const std::vector<std::string>& sprites) {
    ssRed = sprites.size() > 1 ? sprites[1] : std::string();
    ssGreen = sprites.size() > 3 ? sprites[3] : std::string();
}

void WordBtn::Start() {
    if (!button) return;
    engine::Handle<WordBtn> self(this);
    button->onClick.add([self] {
        if (self) self->OnWordBtnClick();
    });
}

// The engine's buttons scale or tint when pressed; the list swaps to its pressed sprite as well.
void WordBtn::Update() {
    const bool pressed = button && button->isPressed();
    // Acts only when the state flips, so a held button doesn't set its sprite again each frame.
    if (pressed == shownPressed_) return;
    shownPressed_ = pressed;
    const std::string& pressedSprite = isRed ? ssRed : ssGreen;
    if (pressed && image && !pressedSprite.empty())
        image->setSprite(std::string_view(pressedSprite));
    else
        showSprite(isRed ? 0 : 2);
}

void WordBtn::showSprite(size_t role) {
    if (image && role < red.size()) image->setSprite(std::string_view(red[role]));
}

void WordBtn::TurnRed() {
    isRed = true;
    showSprite(0);
}

void WordBtn::TurnGreen() {
    isRed = false;
    showSprite(2);
}

void WordBtn::setWord(const std::string& word) {
    word_ = word;
    if (text) text->text = word;
}

void WordBtn::OnWordBtnClick() {
    GameServices::current().analytics->LogEvent("TapWordListWord");
    // In languages other than 0 the tap is logged but opens nothing.
    if (ShareClass::languenow != 0) return;
    GameServices::current().dictionary->OpenMeaning(word_, std::vector<int>{});
}
