#pragma once
// Refers to a playing tween; every operation is a no-op once the tween finished or was killed.
#include <memory>

#include "engine/tween/ActiveTween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<ActiveTween> tween) : tween_(std::move(tween)) {}

    void Kill(bool complete = false) const;
    // Jumps to the end: setters reach their end values, callbacks on the way and OnComplete fire.
    void Complete() const;
    void Pause() const;
    void Play() const;
    bool IsActive() const;
    bool IsPlaying() const;

    const TweenHandle& SetDelay(double seconds) const;
    const TweenHandle& SetEase(Ease ease) const;
    const TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart) const;
    const TweenHandle& SetIgnoreTimeScale(bool ignore = true) const;
    const TweenHandle& OnStart(Tween::Callback callback) const;
    const TweenHandle& OnUpdate(Tween::Callback callback) const;
    const TweenHandle& OnComplete(Tween::Callback callback) const;

private:
    template <class Edit>
    const TweenHandle& edit(Edit&& change) const;

    std::weak_ptr<ActiveTween> tween_;
};

}  // namespace engine
