/*
 * Plays the short effects of a hint: a token that spins while scaling to the cell, and particles
 * that remove themselves after 0.6 seconds. The token reads the static size and Value in Start, so
 * both must be set before then.
 */
#include "game/puzzle/hints/themeHint.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/MySprite.h"

void themeHint::Start() {
    auto& rect = rectTransform();
    // A cell size of 60 ends at scale 0.5, and 120 at scale 1.
    engine().tweens().play(engine::tweenScale(rect, size / 120.f, 0.5).SetTarget(&rect, life()));
    engine().tweens().play(engine::tweenRotation(rect, -720.f, 0.5).SetTarget(&rect, life()));
    if (im)
        if (auto sprite = MySprite::GetKeySprite(Value)) im->setSprite(sprite);
}

void hintScal::Start() {
    if (lizi1) lizi1->rectTransform().localScale = {size / 83.f, size / 83.f};
    if (lizi2) lizi2->rectTransform().localScale = {size / 66.f, size / 66.f};
    StartCoroutine(vanish());
}

engine::Task hintScal::vanish() {
    co_await engine::WaitSeconds{0.6};
    engine().Destroy(&gameObject());
}
