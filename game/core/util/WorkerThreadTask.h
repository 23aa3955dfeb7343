#pragma once
// One action run on a worker thread while the main thread polls for its end. The finished flag
// is the only shared state: it is published with release order after the action, so whatever
// the action produced is visible to the thread that reads the flag true (acquire). An exception
// in the action is logged and still ends the job.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace quelt::utils {

class WorkerThreadTask {
public:
    // What a stepwise task awaits (`co_await job.Run()`): done once the action has ended.
    class Completion {
    public:
        bool isDone() const { return finished_.load(std::memory_order_acquire); }

    private:
        friend class WorkerThreadTask;
        std::atomic<bool> finished_{true};  // true until the job is run
    };

    explicit WorkerThreadTask(std::function<void()> action);
    ~WorkerThreadTask();  // waits for a running action: it may use what its owner holds
    WorkerThreadTask(const WorkerThreadTask&) = delete;
    WorkerThreadTask& operator=(const WorkerThreadTask&) = delete;

    // Starts the action on its thread the first time; a job runs once, later calls start nothing.
    std::shared_ptr<const Completion> Run();
    bool IsFinished() const { return completion_->isDone(); }

private:
    std::function<void()> body();

    std::function<void()> action_;
    std::shared_ptr<Completion> completion_ = std::make_shared<Completion>();
    bool started_ = false;
    std::thread thread_;
};

}  // namespace quelt::utils
