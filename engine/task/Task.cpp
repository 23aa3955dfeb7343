/*
 * Links nested coroutines into one chain under a single TaskState. Awaiting a child makes it
 * current and jumps into it; its final step jumps back to the awaiting frame.
 */
#include "engine/task/Task.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

namespace detail {

NestedTask::~NestedTask() {
    if (child_) child_.destroy();
}

std::coroutine_handle<> NestedTask::await_suspend(Task::Handle parent) noexcept {
    TaskState* state = parent.promise().state;
    // Sharing the state lets a wait inside the child set the `wake` that the scheduler polls.
    child_.promise().state = state;
    child_.promise().continuation = parent;
    state->current = child_;
    return child_;
}

void NestedTask::await_resume() const {
    if (child_ && child_.promise().error) std::rethrow_exception(child_.promise().error);
}

std::coroutine_handle<> FinalStep::await_suspend(Task::Handle finished) noexcept {
    Task::promise_type& promise = finished.promise();
    if (promise.continuation) {
        promise.state->current = promise.continuation;
        return promise.continuation;
    }
    // With no awaiting task left to rethrow it, the error goes to the scheduler.
    promise.state->error = promise.error;
    return std::noop_coroutine();
}

}  // namespace detail
}  // namespace engine
