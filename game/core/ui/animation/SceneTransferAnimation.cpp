/*
 * Runs the common course of an animation: prepare, then either jump to the end or wait, raise the
 * start event, animate and raise the finish event. Derived classes supply the preparation, the end
 * state and the motion.
 */
#include "game/core/ui/animation/SceneTransferAnimation.h"

namespace Orvanta2::Animation {

void SceneTransferAnimation::fields(engine::Fields& f) {
    f("delay", delay)("autoStart", autoStart)("enablePlay", enablePlay)("immediatelyComplete", immediatelyComplete)(
        "touchEnable", touchEnable);
}

void SceneTransferAnimation::Start() {
    if (autoStart) Play();
}

void SceneTransferAnimation::Play(CompleteAction completeAction) {
    StartCoroutine(PlayIEnumerator(std::move(completeAction)));
}

engine::Task SceneTransferAnimation::PlayIEnumerator(CompleteAction completeAction) {
    // A second call during play, or one with nothing to play, raises no events but still calls
    // back, so a waiting group is not held up.
    if (isPlaying || !OnAnimationEnable()) {
        if (completeAction) completeAction();
        co_return;
    }
    if (immediatelyComplete) {
        animStartEvent.raise();
        CompleteImmediately();
        animFinishEvent.raise();
        if (completeAction) completeAction();
        co_return;
    }
    co_await playing(std::move(completeAction));
}

engine::Task SceneTransferAnimation::playing(CompleteAction completeAction) {
    isPlaying = true;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    animStartEvent.raise();
    co_await Animation();
    // Cleared before the event and callback, so either may start the animation again.
    isPlaying = false;
    animFinishEvent.raise();
    if (completeAction) completeAction();
}

}  // namespace Orvanta2::Animation
