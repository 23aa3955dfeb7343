#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

TweenHandle TweenManager::play(Tween tween) {
    tweens_.push_back(std::make_shared<ActiveTween>(std::move(tween)));
    return TweenHandle(tweens_.back());
}

void TweenManager::update(double unscaledDeltaTime) {
    if (updating_) {
        Log::warning("Tween", "update() called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    // Index loop over the tweens present now: callbacks may play more, which appends.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<ActiveTween> tween = tweens_[i];
        tween->tick(unscaledDeltaTime, timeScale_);
    }
    updating_ = false;
    // Only here does the list shrink, so no loop over it is ever cut short.
    std::erase_if(tweens_, [](const std::shared_ptr<ActiveTween>& tween) { return !tween->active(); });
}

void TweenManager::killAll(const void* targetKey, bool complete) {
    if (!targetKey) return;  // a missing key must not hit every tween played without one
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<ActiveTween> tween = tweens_[i];
        if (tween->active() && tween->targetKey() == targetKey) tween->kill(complete);
    }
}

void TweenManager::killAll() {
    for (const auto& tween : tweens_) tween->kill(false);
}

void TweenManager::setTimeScale(float scale) {
    timeScale_ = std::max(0.f, scale);
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->active(); }));
}

}  // namespace engine
