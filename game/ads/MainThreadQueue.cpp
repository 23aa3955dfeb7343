/*
 * Queues actions from any thread and runs them one at a time, each taken out under the lock but
 * called outside it, so an action may itself post more.
 */
#include "game/ads/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace ConfigUtility {

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void AdHandler::RunAll() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (actions_.empty()) return;
            action = std::move(actions_.front());
            actions_.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::error("Ads", std::string("main-thread action failed: ") + e.what());
        }
    }
}

// Leaves out the action now running, which was removed before its call.
size_t AdHandler::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace ConfigUtility
