/*
 * Plays the prepared members with staggered starts and waits on a shared count of those still
 * running.
 */
#include "game/core/ui/animation/ParallelAnimGroup.h"

#include <memory>

namespace Orvanta2::Animation {

bool ParallelAnimGroup::OnAnimationEnable() {
    bool result = SceneTransferAnimationGroup::OnAnimationEnable();
    if (immediatelyComplete) return result;
    auto it = enableAnimations.begin();
    // Stops at the first member that really plays; jumping members behind it stay in the list and
    // still use up an interval.
    for (; it != enableAnimations.end() && (!*it || (*it)->immediatelyComplete); ++it)
        if (*it) (*it)->CompleteImmediately();
    enableAnimations.erase(enableAnimations.begin(), it);
    return result;
}

engine::Task ParallelAnimGroup::Animation() {
    // A copy, because another preparation rebuilds enableAnimations while this task may be
    // suspended.
    const auto members = enableAnimations;
    if (members.empty()) co_return;
    // Shared with the callbacks, so the counter stays valid for a member that ends after this task
    // is gone.
    auto running = std::make_shared<size_t>(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i]) members[i]->Play([running] { --*running; });
        else --*running;
        if (i + 1 < members.size() && interval > 0) co_await engine::WaitSeconds{interval};
    }
    // A named wait: GCC 12 destroys a capturing temporary in a co_await expression twice.
    engine::WaitUntil allEnded{[running] { return *running == 0; }};
    co_await allEnded;
}

}  // namespace Orvanta2::Animation
