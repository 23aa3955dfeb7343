/*
 * Starts two endless rotations when the component is enabled and kills both when it is disabled,
 * so a later enable starts from a fresh pair of tweens.
 */
#include "game/puzzle/finish/finishxuanz.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

engine::TweenHandle finishxuanz::turn(engine::Handle<engine::GameObject>& ray, float degrees) {
    if (!ray) return {};
    // Relative and incremental: a loop adds `degrees` to where the last one ended, so the turn
    // runs on without snapping back.
    return engine().tweens().play(engine::tweenRotation(ray->rectTransform(), degrees, kTurnSeconds)
                                      .SetRelative()
                                      .SetEase(engine::Ease::Linear)
                                      .SetLoops(-1, engine::LoopType::Incremental));
}

void finishxuanz::OnEnable() {
    turning1_ = turn(xuanz1, 360);
    turning2_ = turn(xuanz2, -360);
}

void finishxuanz::OnDisable() {
    turning1_.Kill();
    turning2_.Kill();
}
