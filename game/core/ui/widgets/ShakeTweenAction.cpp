/*
 * Shakes an element around its position at the time of the call: from x 100 it goes to 90, then
 * 110, and the second loop plays that backwards.
 */
#include "game/core/ui/widgets/ShakeTweenAction.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

void ShakeTweenAction::shake(engine::RectTransform& tran, std::function<void()> finishAction) {
    const engine::Vec2 start = tran.localPosition();
    engine::RectTransform* t = &tran;
    tran.gameObject().engine().tweens().play(
        engine::Tween::Sequence()
            .Append(engine::tweenLocalX(tran, start.x - 10, 0.1))
            .Append(engine::tweenLocalX(tran, start.x + 10, 0.1))
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetTarget(t, tran.gameObject().life())
            .OnComplete([t, start, finishAction = std::move(finishAction)] {
                // The position is restored before the callback, so finishAction finds the element
                // at rest; it may be empty.
                t->setLocalPosition(start);
                if (finishAction) finishAction();
            }));
}
