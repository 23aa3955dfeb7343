/*
 * Starts tasks, resumes those whose wait has ended and frees their frames. start() and update()
 * both go through step(), which resumes the innermost coroutine and then destroys the frames if
 * the task ended, failed or was asked to stop. Finished entries stay in tasks_ until
 * dropFinished() finds busy_ at zero, because a step may start or stop tasks while the list is
 * being walked.
 */
#include "engine/task/TaskScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* kTag = "Task";

struct Busy {
    explicit Busy(int& depth) : depth_(depth) { ++depth_; }
    ~Busy() { --depth_; }
    int& depth_;
};
}  // namespace

TaskScheduler::~TaskScheduler() {
    // Index loop: a frame's destructors may still start tasks.
    for (std::size_t i = 0; i < tasks_.size(); ++i) tasks_[i]->destroyFrames();
}

TaskHandle TaskScheduler::start(LifeRef owner, Task task) {
    const Task::Handle frame = task.release();
    if (!frame) return {};
    auto state = std::make_shared<TaskState>();
    state->root = frame;
    state->current = frame;
    state->owned = static_cast<bool>(owner);
    state->owner = owner;
    frame.promise().state = state.get();
    // A dead owner means not even the first step runs; the returned handle reads as not running.
    if (state->ownerDead()) {
        state->destroyFrames();
        return TaskHandle(state);
    }
    tasks_.push_back(state);
    {
        Busy busy(busy_);
        step(*state);
    }
    dropFinished();
    return TaskHandle(state);
}

void TaskScheduler::update(double unscaledDeltaTime) {
    if (updating_) {
        Log::warning(kTag, "update() called from inside a task; ignored");
        return;
    }
    updating_ = true;
    {
        Busy busy(busy_);
        // Index loop: steps may start tasks, which appends to the list.
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            // A copy, since a step that starts tasks can reallocate the vector and invalidate a
            // reference into it.
            const std::shared_ptr<TaskState> task = tasks_[i];
            if (task->finished) continue;
            if (task->ownerDead()) {
                task->destroyFrames();
                continue;
            }
            // A task stepped while frame_ is 5 gets waitFrame 5, so it is passed over until frame_
            // is 6.
            if (task->waitFrame >= frame_) continue;
            bool ready = true;
            try {
                ready = !task->wake || task->wake(unscaledDeltaTime);
            } catch (...) {
                logFailure(std::current_exception());
                task->destroyFrames();
                continue;
            }
            if (ready) step(*task);
        }
    }
    ++frame_;
    updating_ = false;
    dropFinished();
}

void TaskScheduler::stopAll(const LifeRef& owner) {
    if (!owner) return;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const std::shared_ptr<TaskState> task = tasks_[i];
        if (task->ownedBy(owner)) task->stop();
    }
    dropFinished();
}

void TaskScheduler::step(TaskState& task) {
    // Cleared before resuming, because the next co_await fills it during resume().
    task.wake = nullptr;
    // While this is set, stop() only records the request, so a coroutine's frame is not destroyed
    // during its own execution.
    task.running = true;
    task.current.resume();
    task.running = false;
    task.waitFrame = frame_;
    if (task.error) {
        logFailure(task.error);
        task.error = nullptr;
        task.destroyFrames();
    } else if (task.root.done() || task.stopRequested) {
        task.destroyFrames();
    }
}

void TaskScheduler::logFailure(const std::exception_ptr& error) const {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::error(kTag, "task ended by an exception: " + what);
}

void TaskScheduler::dropFinished() {
    if (busy_ > 0) return;
    std::erase_if(tasks_, [](const std::shared_ptr<TaskState>& task) { return task->finished; });
}

}  // namespace engine
