#pragma once
// A tween being played by a TweenManager: its clock and whether it is paused, finished or killed.
// Kill and Complete may come from the tween's own callbacks; they then take effect as soon as the
// callback returns, and the rest of that frame's pass is skipped.
#include "engine/tween/Tween.h"

namespace engine {

class ActiveTween {
public:
    explicit ActiveTween(Tween tween) : tween_(std::move(tween)) {}

    void tick(double unscaledDeltaTime, float timeScale);
    // With `complete`, jumps to the end first (OnComplete fires once).
    void kill(bool complete);
    void setPaused(bool paused) { paused_ = paused; }

    bool active() const { return !done_; }
    bool playing() const { return !done_ && !paused_; }
    const void* targetKey() const { return tween_.targetKey(); }
    // For handle edits of a playing tween (delay, ease, callbacks).
    Tween& tween() { return tween_; }

private:
    template <class Body>
    void guarded(Body&& body);
    void completeNow();
    void end() { done_ = halt_ = true; }
    Tween::Step step() const { return {true, 0, &halt_}; }

    Tween tween_;
    double elapsed_ = 0;
    bool paused_ = false;
    bool done_ = false;
    bool halt_ = false;     // stops the current pass through the tween
    bool ticking_ = false;  // inside one of the tween's setters or callbacks
    bool pendingComplete_ = false;
    bool completing_ = false;
};

}  // namespace engine
