#pragma once
// Refers to a started task across frames; reads as not running once the task ended, was stopped
// or lost its owner.
#include <memory>

#include "engine/task/TaskState.h"

namespace engine {

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

    // Frees the task's frames; from inside the task itself, right after its current step.
    void stop() const;
    bool running() const;

private:
    std::weak_ptr<TaskState> state_;
};

}  // namespace engine
