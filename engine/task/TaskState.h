#pragma once
// What the scheduler keeps for one started task: the coroutine frames, what the innermost one waits
// for, and the owner whose death ends it. Awaitables fill in `wake` as they suspend.
#include <coroutine>
#include <exception>
#include <functional>

#include "engine/core/Handle.h"

namespace engine {

struct TaskState {
    std::coroutine_handle<> root;                // owned; destroying it frees every nested frame too
    std::coroutine_handle<> current;             // the innermost awaiting task, resumed when `wake` says so
    std::function<bool(double deltaTime)> wake;  // checked once a frame; empty means the next frame
    std::exception_ptr error;                    // what escaped the outermost task
    long long waitFrame = 0;                     // frame in which the current wait began
    WeakLife owner;
    bool owned = false;
    bool running = false;  // a step is executing, so the frames cannot be destroyed yet
    bool stopRequested = false;
    bool finished = false;

    bool ownerDead() const;
    bool ownedBy(const LifeRef& life) const;
    bool live() const { return !finished && !ownerDead(); }
    // Ends the task now, or right after its current step when called from inside it.
    void stop();
    void destroyFrames();
};

}  // namespace engine
