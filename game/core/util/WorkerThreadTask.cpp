/*
 * Runs one job on its own thread and reports its end through a Completion that the task and the
 * thread share. Run lowers the flag and then starts the thread, which raises it after the job has
 * returned or thrown. The destructor joins, so destroying the task blocks until the job has ended.
 */
#include "game/core/util/WorkerThreadTask.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace quelt::utils {
namespace {
constexpr std::string_view kTag = "WorkerThreadTask";
}

WorkerThreadTask::WorkerThreadTask(std::function<void()> action) : action_(std::move(action)) {}

WorkerThreadTask::~WorkerThreadTask() {
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<const WorkerThreadTask::Completion> WorkerThreadTask::Run() {
    if (started_) return completion_;
    started_ = true;
    completion_->finished_.store(false, std::memory_order_relaxed);
    try {
        // body() moves action_ out, which is one more reason why started_ must stop a second
        // start.
        thread_ = std::thread(body());
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string("cannot start the worker: ") + e.what());
        // With no thread to raise the flag, a caller awaiting the completion would wait forever.
        completion_->finished_.store(true, std::memory_order_release);
    }
    return completion_;
}

std::function<void()> WorkerThreadTask::body() {
    return [action = std::move(action_), completion = completion_] {
        try {
            if (action) action();
        } catch (const std::exception& e) {
            engine::Log::error(kTag, std::string("the worker's job failed: ") + e.what());
        } catch (...) {
            engine::Log::error(kTag, "the worker's job failed");
        }
        completion->finished_.store(true, std::memory_order_release);
    };
}

}  // namespace quelt::utils
