/*
 * Sets the scale to 1.05, then swings it to 0.95 and back without end, half a second each way.
 */
#include "game/core/ui/widgets/FingerAnim.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

void FingerAnim::OnEnable() {
    auto& r = rectTransform();
    r.localScale = {1.05f, 1.05f};
    pulse_ = engine().tweens().play(engine::tweenScale(r, 0.95f, 0.5).SetLoops(-1, engine::LoopType::Yoyo));
}
