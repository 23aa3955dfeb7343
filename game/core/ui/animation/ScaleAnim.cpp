/*
 * Tweens an element's local scale to its target, first setting the start scale when one is wanted
 * and the animation does not jump to its end.
 */
#include "game/core/ui/animation/ScaleAnim.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

namespace Orvanta2::Animation {

void ScaleAnim::fields(engine::Fields& f) {
    SceneTransferAnimation::fields(f);
    f("animObject", animObject)("fromScale", fromScale)("toScale", toScale)("ignoreFrom", ignoreFrom)(
        "duration", duration)("ease", ease);
}

bool ScaleAnim::OnAnimationEnable() {
    // Unlike AnchorPosAnim, a hidden element is left as it is rather than moved to its end state.
    if (!enablePlay || !animObject || !animObject->activeInHierarchy()) return false;
    if (!immediatelyComplete && !ignoreFrom) animObject->rectTransform().localScale = fromScale;
    return true;
}

void ScaleAnim::CompleteImmediately() {
    if (animObject) animObject->rectTransform().localScale = toScale;
}

// The wait runs even without an element, so the step always lasts `seconds`.
engine::Task ScaleAnim::scaleTo(engine::Vec2 to, float seconds, engine::Ease how) {
    if (animObject) engine().tweens().play(engine::tweenScale(animObject->rectTransform(), to, seconds).SetEase(how));
    co_await engine::WaitSeconds{seconds};
}

engine::Task ScaleAnim::Animation() { co_await scaleTo(toScale, duration, ease); }

}  // namespace Orvanta2::Animation
