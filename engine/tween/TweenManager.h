#pragma once
// Plays tweens. The engine calls update() once a frame, after the tasks, with the unscaled frame
// time; tweens follow the global time scale unless they ignore it. Tasks never see that scale.
#include <memory>
#include <vector>

#include "engine/tween/ActiveTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenManager {
public:
    // A tween played during update() (from a callback) first moves on the next update.
    TweenHandle play(Tween tween);
    void update(double unscaledDeltaTime);
    // Kills every tween played with this target key (a null key kills none); with `complete`, each
    // jumps to its end first.
    void killAll(const void* targetKey, bool complete = false);
    void killAll();
    void setTimeScale(float scale);
    float timeScale() const { return timeScale_; }
    // Tweens neither finished nor killed.
    std::size_t activeCount() const;

private:
    std::vector<std::shared_ptr<ActiveTween>> tweens_;
    float timeScale_ = 1;
    bool updating_ = false;
};

}  // namespace engine
