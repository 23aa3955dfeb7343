#pragma once
// A parse run on a worker thread whose result is handed over whole: nothing of it is visible
// until the worker has finished, so no reader ever sees a half-built result. A main-thread
// caller that cannot wait for the next frame takes it at once and blocks until it is ready.
// A parse that throws is logged by the worker and leaves the default (empty) result.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "game/core/util/WorkerThreadTask.h"

namespace quelt::model {

template <class Result>
class ParseJob {
public:
    explicit ParseJob(std::function<Result()> parse)
        : result_(std::make_shared<Result>()),
          worker_([parse = std::move(parse), out = result_] { *out = parse(); }) {}

    // Starts the worker; what a stepwise task awaits.
    std::shared_ptr<const utils::WorkerThreadTask::Completion> Start() { return completion_ = worker_.Run(); }
    bool IsFinished() const { return worker_.IsFinished(); }

    // Waits for the worker, then moves the result out. Only once.
    Result Take() {
        if (!completion_) Start();
        while (!worker_.IsFinished()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        return std::move(*result_);
    }

private:
    std::shared_ptr<Result> result_;
    utils::WorkerThreadTask worker_;
    std::shared_ptr<const utils::WorkerThreadTask::Completion> completion_;
};

}  // namespace quelt::model
