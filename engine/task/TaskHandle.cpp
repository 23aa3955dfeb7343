/*
 * Locks the weak state on each call; once it has expired, stop() does nothing and running() is
 * false.
 */
#include "engine/task/TaskHandle.h"

namespace engine {

void TaskHandle::stop() const {
    if (const auto state = state_.lock()) state->stop();
}

bool TaskHandle::running() const {
    const auto state = state_.lock();
    return state && state->live();
}

}  // namespace engine
