/*
 * Prepares the members, keeping those with something to play.
 */
#include "game/core/ui/animation/SceneTransferAnimationGroup.h"

namespace Orvanta2::Animation {

bool SceneTransferAnimationGroup::OnAnimationEnable() {
    enableAnimations.clear();
    if (!enablePlay || animations.empty()) return false;
    for (auto& a : animations)
        if (a && a->OnAnimationEnable()) enableAnimations.push_back(a);
    return !enableAnimations.empty();
}

void SceneTransferAnimationGroup::CompleteImmediately() {
    // Going backwards lets the earliest member win when several set the same element's end state.
    for (auto it = animations.rbegin(); it != animations.rend(); ++it)
        if (*it) (*it)->CompleteImmediately();
}

}  // namespace Orvanta2::Animation
