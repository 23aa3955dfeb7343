#pragma once
// Analytics that keeps its events in memory. The dependency check waits until the test
// answers it with `answerDependencyCheck`.
#include <functional>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace platform {

class FakeAnalytics : public Analytics {
public:
    std::vector<RecordedEvent> events;
    bool enabled = true;

    void checkDependencies(std::function<void(bool available)> done) override {
        pendingCheck_ = std::move(done);
    }
    void setCollectionEnabled(bool on) override { enabled = on; }
    bool collectionEnabled() const override { return enabled; }
    void logEvent(std::string_view name, const EventParameters& parameters = {}) override {
        if (enabled) events.push_back({std::string(name), parameters});
    }

    bool dependencyCheckPending() const { return static_cast<bool>(pendingCheck_); }
    void answerDependencyCheck(bool available) {
        auto done = std::move(pendingCheck_);
        pendingCheck_ = nullptr;
        if (done) done(available);
    }

private:
    std::function<void(bool)> pendingCheck_;
};

}  // namespace platform
