/*
 * Tweens an anchored position to its target, placing the element at the set start first unless
 * told not to; derived animations reuse moveTo for further legs.
 */
#include "game/core/ui/animation/AnchorPosAnim.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

namespace Orvanta2::Animation {

void AnchorPosAnim::fields(engine::Fields& f) {
    SceneTransferAnimation::fields(f);
    f("animObject", animObject)("fromAnchorPos", fromAnchorPos)("toAnchorPos", toAnchorPos)("ignoreX", ignoreX)(
        "ignoreY", ignoreY)("ignoreFrom", ignoreFrom)("duration", duration)("ease", ease);
}

// With ignoreX set, an element at (40, 10) and a target of (100, 200) give (40, 200).
engine::Vec2 AnchorPosAnim::keepIgnored(engine::Vec2 p) const {
    engine::Vec2 now = animObject ? animObject->rectTransform().anchoredPosition : p;
    return {ignoreX ? now.x : p.x, ignoreY ? now.y : p.y};
}

bool AnchorPosAnim::OnAnimationEnable() {
    if (!enablePlay || !animObject) return false;
    if (!animObject->activeInHierarchy()) {
        // A hidden element is put straight at its target, so it is in place when shown later.
        CompleteImmediately();
        return false;
    }
    if (ignoreFrom || immediatelyComplete) return true;
    animObject->rectTransform().anchoredPosition = keepIgnored(fromAnchorPos);
    return true;
}

void AnchorPosAnim::CompleteImmediately() {
    if (animObject) animObject->rectTransform().anchoredPosition = keepIgnored(toAnchorPos);
}

// Waits the full time even when the element is inactive and no tween runs, so callers' timing
// holds.
engine::Task AnchorPosAnim::moveTo(engine::Vec2 to, float seconds, engine::Ease how) {
    if (elementActive())
        engine().tweens().play(engine::tweenAnchorPos(animObject->rectTransform(), keepIgnored(to), seconds).SetEase(how));
    co_await engine::WaitSeconds{seconds};
}

engine::Task AnchorPosAnim::Animation() { co_await moveTo(toAnchorPos, duration, ease); }

}  // namespace Orvanta2::Animation
