#pragma once
// Runs tasks step by step. The engine calls update() once a frame after the components' Update,
// with the unscaled frame time: tasks do not follow the tweens' time scale.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/task/TaskState.h"

namespace engine {

class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // Runs the task's first step at once. The task ends with its owner's life; a null owner means
    // the task lives until it finishes or is stopped.
    TaskHandle start(LifeRef owner, Task task);
    // Resumes, in the order they were started, the tasks whose wait ends this frame. Tasks that began
    // waiting during this frame (including those started in it) are left for the next one.
    void update(double unscaledDeltaTime);
    // Stops every task of the owner, as when it is disabled or destroyed.
    void stopAll(const LifeRef& owner);

private:
    void step(TaskState& task);
    void logFailure(const std::exception_ptr& error) const;
    void dropFinished();

    std::vector<std::shared_ptr<TaskState>> tasks_;
    long long frame_ = 0;
    int busy_ = 0;  // depth of start()/update() calls; the list is only compacted outside them
    bool updating_ = false;
};

}  // namespace engine
