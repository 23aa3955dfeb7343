/*
 * Sends out two rings in an endless coroutine begun on enable, each ring growing and fading over 3
 * seconds.
 */
#include "game/core/ui/widgets/playbtn.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

namespace {
constexpr double kGrow = 3;
constexpr double kSecondRing = 0.6;
}  // namespace

void playbtn::Awake() {
    // Read before any ripple runs, because ripple() resets the scale to 1 and the ring's own size
    // would be lost.
    if (img1) full1_ = img1->rectTransform().localScale;
    if (img2) full2_ = img2->rectTransform().localScale;
}

void playbtn::OnEnable() { StartCoroutine(rippling()); }

void playbtn::ripple(engine::Image* ring, engine::Vec2 full, float alpha) {
    if (!ring) return;
    auto& r = ring->rectTransform();
    r.localScale = {1, 1};
    ring->color = {1, 1, 1, alpha};
    engine().tweens().play(engine::tweenScale(r, full, kGrow));
    engine().tweens().play(engine::tweenAlpha(*ring, 0, kGrow));
}

engine::Task playbtn::rippling() {
    for (;;) {
        ripple(img1.get(), full1_, 150.f / 255);
        co_await engine::WaitSeconds{kSecondRing};
        ripple(img2.get(), full2_, 200.f / 255);
        // The waits add up to kGrow (0.6 + 2.4 = 3), so each ring restarts as its last growth
        // ends.
        co_await engine::WaitSeconds{kGrow - kSecondRing};
    }
}
