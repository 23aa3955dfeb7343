/*
 * Forwards control calls and settings to a tween that the manager owns. The handle holds just a
 * weak pointer and locks it for the length of each call, so it may outlive its tween: once the
 * lock fails, queries answer false. The setters go through edit() and return the handle for
 * chaining.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

// A lock alone is not enough here: a finished or killed tween stays in the manager's list until an
// update ends, so active() is checked as well before the change is applied.
template <class Edit>
const TweenHandle& TweenHandle::edit(Edit&& change) const {
    const auto tween = tween_.lock();
    if (tween && tween->active()) change(tween->tween());
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    // Held while it runs: a callback may make the manager drop it.
    if (const auto tween = tween_.lock()) tween->kill(complete);
}

void TweenHandle::Complete() const {
    Kill(true);
}

void TweenHandle::Pause() const {
    if (const auto tween = tween_.lock()) tween->setPaused(true);
}

void TweenHandle::Play() const {
    if (const auto tween = tween_.lock()) tween->setPaused(false);
}

bool TweenHandle::IsActive() const {
    const auto tween = tween_.lock();
    return tween && tween->active();
}

bool TweenHandle::IsPlaying() const {
    const auto tween = tween_.lock();
    return tween && tween->playing();
}

const TweenHandle& TweenHandle::SetDelay(double seconds) const {
    return edit([&](Tween& t) { t.SetDelay(seconds); });
}

const TweenHandle& TweenHandle::SetEase(Ease ease) const {
    return edit([&](Tween& t) { t.SetEase(ease); });
}

const TweenHandle& TweenHandle::SetLoops(int count, LoopType type) const {
    return edit([&](Tween& t) { t.SetLoops(count, type); });
}

const TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    return edit([&](Tween& t) { t.SetIgnoreTimeScale(ignore); });
}

// The callback moves into the tween only when edit() runs the lambda; otherwise it is dropped on
// return.
const TweenHandle& TweenHandle::OnStart(Tween::Callback callback) const {
    return edit([&](Tween& t) { t.OnStart(std::move(callback)); });
}

const TweenHandle& TweenHandle::OnUpdate(Tween::Callback callback) const {
    return edit([&](Tween& t) { t.OnUpdate(std::move(callback)); });
}

const TweenHandle& TweenHandle::OnComplete(Tween::Callback callback) const {
    return edit([&](Tween& t) { t.OnComplete(std::move(callback)); });
}

}  // namespace engine
