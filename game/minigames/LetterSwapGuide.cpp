/*
 * Points the player at the tile to tap during the letter swap's tutorial. Guide lifts the tiles'
 * parent and starts the rings, SetPos moves the rings to another tile, and Over undoes the lift
 * and destroys this object, so it comes last.
 */
#include "game/minigames/LetterSwapGuide.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/minigames/LetterSwapBtn.h"

void LetterSwapGuide::Guide(engine::GameObject& tilesParent, LetterSwapBtn& first) {
    tiles_ = &tilesParent;
    // Parent and sibling index are noted before the lift changes them, since Over needs both.
    oriParent = tilesParent.parent();
    oriSibling = tilesParent.siblingIndex();
    gameObject().SetActive(true);
    engine::GameObject* lift = KeyPanel ? KeyPanel.get() : &gameObject();
    tilesParent.setParent(lift, true);
    SetPos(first);
    Pulse();
}

void LetterSwapGuide::SetPos(LetterSwapBtn& tile) {
    if (!Content) return;
    // As a child of the tile, the pointer moves along with it.
    Content->setParent(&tile.gameObject());
    Content->rectTransform().anchoredPosition = {0, 0};
    Content->SetAsLastSibling();
}

void LetterSwapGuide::Pulse() {
    auto& tweens = engine().tweens();
    for (size_t i = 0; i < Loops.size(); ++i) {
        if (!Loops[i]) continue;
        auto& ring = *Loops[i];
        const double delay = i == 0 ? 0 : 0.5;
        tweens.play(engine::tweenScale(ring.rectTransform(), 3.f, 1.5)
                        .SetEase(engine::Ease::Linear)
                        .SetDelay(delay)
                        .SetLoops(-1));
        tweens.play(
            engine::tweenAlpha(ring, 0, 1.5).SetEase(engine::Ease::InCubic).SetDelay(delay).SetLoops(-1));
    }
}

void LetterSwapGuide::Over() {
    // The pointer is taken off the tile first, so that it is destroyed with this object and
    // doesn't stay behind on the tile.
    if (Content) Content->setParent(&gameObject());
    if (tiles_ && oriParent) {
        tiles_->setParent(oriParent.get(), true);
        tiles_->setSiblingIndex(oriSibling);
    }
    engine().Destroy(&gameObject());
}
