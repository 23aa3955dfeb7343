#pragma once
// Stepwise timed work as a C++20 coroutine. A Task does nothing until a TaskScheduler starts it
// (or another task awaits it); each co_await hands control back until its condition holds.
//
//   Task blink(Image& image) {
//       co_await WaitSeconds{0.5};
//       co_await fadeOut(image);        // a nested task: runs at once, the caller goes on when it ends
//       co_await WaitUntil{[&] { return image.visible(); }};
//   }
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/task/Awaitables.h"
#include "engine/task/TaskState.h"

namespace engine {

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over; whoever takes it destroys it.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {

// Runs a nested task inside the awaiting one: its first step at once, and the awaiting task goes on
// in the same frame the nested one ends. Owns the nested frame.
class NestedTask {
public:
    explicit NestedTask(Task::Handle child) : child_(child) {}
    NestedTask(NestedTask&& other) noexcept : child_(std::exchange(other.child_, {})) {}
    NestedTask(const NestedTask&) = delete;
    NestedTask& operator=(const NestedTask&) = delete;
    ~NestedTask();

    bool await_ready() const noexcept { return !child_; }
    std::coroutine_handle<> await_suspend(Task::Handle parent) noexcept;
    void await_resume() const;

private:
    Task::Handle child_;
};

// At its end a nested task hands control straight back to the task that awaited it.
struct FinalStep {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Task::Handle finished) noexcept;
    void await_resume() const noexcept {}
};

template <class>
inline constexpr bool unsupportedAwait = false;

}  // namespace detail

struct Task::promise_type {
    TaskState* state = nullptr;
    std::coroutine_handle<> continuation;  // the awaiting task, for a nested one
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    detail::FinalStep final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Only waits the scheduler understands may be awaited; anything else would never be resumed.
    template <class A>
    decltype(auto) await_transform(A&& awaited) {
        using T = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<T, Task>) {
            return detail::NestedTask(awaited.release());
        } else if constexpr (isTaskAwaitable<T>) {
            return std::forward<A>(awaited);
        } else if constexpr (PolledOperation<T> || PolledOperationPointer<T>) {
            return awaitOperation(awaited);
        } else {
            static_assert(detail::unsupportedAwait<T>,
                          "a Task can await NextFrame, WaitSeconds, WaitUntil, "
                          "AwaitOperation, another Task or something with isDone()");
        }
    }
};

}  // namespace engine
