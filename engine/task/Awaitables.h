#pragma once
// What a Task can co_await. Each one tells the scheduler, through the task's state, when the task
// may go on; the scheduler checks that once a frame, in unscaled time.
#include <concepts>
#include <coroutine>
#include <functional>
#include <type_traits>

#include "engine/task/TaskState.h"

namespace engine {

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        task.promise().state->wake = nullptr;
    }
    void await_resume() const noexcept {}
};

// Resumes on the first later frame where the frame times summed since the wait began reach `seconds`.
struct WaitSeconds {
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        // The tolerance keeps frame times like 0.3 + 0.3 + 0.3 + 0.1 from falling just short of 1.
        task.promise().state->wake = [seconds = seconds, elapsed = 0.0](double deltaTime) mutable {
            elapsed += deltaTime;
            return elapsed >= seconds - 1e-9;
        };
    }
    void await_resume() const noexcept {}
};

// Goes on at once if the condition already holds, otherwise on the first frame it does.
struct WaitUntil {
    std::function<bool()> condition;

    bool await_ready() const { return !condition || condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        task.promise().state->wake = [condition = condition](double) { return condition(); };
    }
    void await_resume() const noexcept {}
};

// An asynchronous operation (a scene load, a download) is awaited by polling its isDone().
using AwaitOperation = WaitUntil;

template <class T>
inline constexpr bool isTaskAwaitable =
    std::is_same_v<T, NextFrame> || std::is_same_v<T, WaitSeconds> || std::is_same_v<T, WaitUntil>;

template <class T>
concept PolledOperation = requires(T& op) {
    { op.isDone() } -> std::convertible_to<bool>;
};
template <class T>
concept PolledOperationPointer = requires(T& op) {
    { op->isDone() } -> std::convertible_to<bool>;
    static_cast<bool>(op);
};

// Turns `co_await op` on anything with isDone(), or a pointer to it, into a polled wait. A shared
// pointer is kept by copy so the operation outlives the wait; a null pointer counts as done.
template <class Op>
AwaitOperation awaitOperation(Op& op) {
    if constexpr (PolledOperationPointer<Op> && std::copy_constructible<Op>) {
        return {[op] { return !op || op->isDone(); }};
    } else if constexpr (PolledOperationPointer<Op>) {
        return {[&op] { return !op || op->isDone(); }};
    } else {
        return {[&op] { return static_cast<bool>(op.isDone()); }};
    }
}

}  // namespace engine
