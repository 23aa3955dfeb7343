#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/core/util/WorkerThreadTask.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::utils::WorkerThreadTask;

// Polls as the main thread does once a frame.
void waitFor(const WorkerThreadTask::Completion& done) {
    while (!done.isDone()) std::this_thread::yield();
}

TEST(WorkerThreadTask, ResultIsReadAfterTheFlagAndTheJobRunsOnce) {
    std::vector<int> parsed;  // written by the worker only, read after it has finished
    std::atomic<int> runs{0};
    WorkerThreadTask job([&] {
        ++runs;
        for (int i = 0; i < 1000; ++i) parsed.push_back(i);
    });
    EXPECT_TRUE(job.IsFinished());  // not yet run
    auto done = job.Run();
    waitFor(*done);
    EXPECT_TRUE(job.IsFinished());
    ASSERT_EQ(parsed.size(), 1000u);
    EXPECT_EQ(parsed.back(), 999);

    waitFor(*job.Run());
    EXPECT_EQ(runs, 1);
}

TEST(WorkerThreadTask, AFailingJobIsLoggedAndStillEnds) {
    testing_support::LogCapture log;
    WorkerThreadTask job([] { throw std::runtime_error("bad level file"); });
    waitFor(*job.Run());
    EXPECT_TRUE(log.contains("bad level file"));
}

}  // namespace
