#pragma once
// Work handed from the ad SDKs' threads to the main thread: any thread posts, the ad facade's
// per-frame step runs everything posted, oldest first. An action posted while the queue is being
// emptied runs in the same step.
#include <deque>
#include <functional>
#include <mutex>

namespace ConfigUtility {

class AdHandler {
public:
    void ExecuteOnMainThread(std::function<void()> action);
    // Main thread only. An action that throws is logged and the rest still run.
    void RunAll();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

}  // namespace ConfigUtility
