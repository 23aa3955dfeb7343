/*
 * Loops a two-second wait and two bounces of 0.32 seconds each, so a full cycle lasts 2.64
 * seconds.
 */
#include "game/core/ui/widgets/MoreXAnim.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

void MoreXAnim::OnEnable() {
    auto& r = rectTransform();
    auto bounce = [&r] {
        return engine::Tween::Sequence()
            .Append(engine::tweenScale(r, 1.15f, 0.12))
            .Append(engine::tweenScale(r, 0.9f, 0.12))
            .Append(engine::tweenScale(r, 1.f, 0.08));
    };
    pulse_ = engine().tweens().play(engine::Tween::Sequence()
                                        .AppendInterval(2)
                                        .Append(bounce())
                                        .Append(bounce())
                                        .SetLoops(-1)
                                        .SetTarget(&r, gameObject().life()));
}

void MoreXAnim::OnDisable() {
    // The kill can land in mid-bounce, so the scale is put back to 1 for the next enable to start
    // from rest.
    pulse_.Kill();
    rectTransform().localScale = {1, 1};
}
