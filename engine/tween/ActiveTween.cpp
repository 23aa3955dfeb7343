/*
 * Drives one tween: a tick advances its clock, seeks the tween there and ends it once it is
 * complete, its target is dead or a callback throws. Ending raises both the done and halt flags;
 * the seek reads the latter through its Step and unwinds. A kill from outside a pass acts at once.
 */
#include "engine/tween/ActiveTween.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void ActiveTween::tick(double unscaledDeltaTime, float timeScale) {
    if (done_ || paused_) return;
    if (tween_.targetDead()) {
        end();
        return;
    }
    elapsed_ += tween_.ignoresTimeScale() ? unscaledDeltaTime : unscaledDeltaTime * timeScale;
    guarded([this] { tween_.seek(elapsed_, step()); });
    if (done_) return;
    if (pendingComplete_) {
        completeNow();
    } else if (tween_.completed()) {
        end();
    }
}

void ActiveTween::kill(bool complete) {
    if (done_ || (complete && completing_)) return;
    if (!complete) {
        end();
    } else if (ticking_) {
        // Called from the tween's own callback: the halt unwinds the seek, and tick() then
        // completes the tween. A plain kill made before that wins, since tick() checks done_
        // first.
        pendingComplete_ = halt_ = true;
    } else {
        completeNow();
    }
}

void ActiveTween::completeNow() {
    pendingComplete_ = halt_ = false;
    completing_ = true;
    guarded([this] { tween_.completeNow(step()); });
    end();
}

template <class Body>
void ActiveTween::guarded(Body&& body) {
    ticking_ = true;
    try {
        body();
    } catch (const std::exception& e) {
        Log::error("Tween", std::string("tween killed by an exception: ") + e.what());
        end();
    } catch (...) {
        Log::error("Tween", "tween killed by an unknown exception");
        end();
    }
    ticking_ = false;
}

}  // namespace engine
