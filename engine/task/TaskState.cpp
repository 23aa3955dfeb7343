#include "engine/task/TaskState.h"

namespace engine {

bool TaskState::ownerDead() const {
    if (!owned) return false;
    const LifeRef life = owner.lock();
    return !life || !life->alive;
}

bool TaskState::ownedBy(const LifeRef& life) const {
    return owned && !owner.owner_before(life) && !life.owner_before(owner);
}

void TaskState::stop() {
    if (finished) return;
    stopRequested = true;
    if (!running) destroyFrames();
}

void TaskState::destroyFrames() {
    if (finished) return;
    // Cleared first: destructors of the frame's locals may stop tasks, this one included.
    finished = true;
    const std::coroutine_handle<> frame = root;
    root = {};
    current = {};
    wake = nullptr;
    if (frame) frame.destroy();
}

}  // namespace engine
