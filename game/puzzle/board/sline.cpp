/*
 * Lays one segment between two points by moving, stretching and turning its rectangle, then plays
 * the glow if there is one. A segment can be placed again at any time.
 */
#include "game/puzzle/board/sline.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

namespace {
constexpr float kDegrees = 57.29577951f;
}

void sline::fields(engine::Fields& f) {
    f("yin", yin);
}

void sline::setPosition(engine::Vec2 from, engine::Vec2 to) {
    auto& rect = mRec();
    rect.anchoredPosition = from;
    rect.sizeDelta = {engine::distance(from, to), kHeight};
    // The angle is in degrees: from (0, 0) to (0, 100) gives 90.
    rect.localRotation = std::atan2(to.y - from.y, to.x - from.x) * kDegrees;
    gameObject().SetActive(true);
    if (!yin) return;
    auto& tweens = engine().tweens();
    engine::Graphic* glow = yin.get();
    // A reused segment may still be glowing, and the old sequence would fight the new one over
    // alpha.
    tweens.killAll(glow);
    glow->color = {1, 1, 1, 0};
    tweens.play(engine::Tween::Sequence()
                    .Append(engine::tweenAlpha(*glow, 1, kGlow))
                    .AppendInterval(kGlow)
                    .Append(engine::tweenAlpha(*glow, 0, kGlow))
                    .SetTarget(glow, glow->life()));
}
