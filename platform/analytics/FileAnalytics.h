#pragma once
// Events appended as JSON lines ({"time", "event", "parameters"}) to "analytics.jsonl" in the
// data folder.
#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/analytics/Analytics.h"
#include "platform/common/JsonLinesLog.h"

namespace platform {

class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(const std::filesystem::path& dataFolder);
    ~FileAnalytics() override;

    // Answers on a worker thread of its own, as the service does on the phone.
    void checkDependencies(std::function<void(bool available)> done) override;
    void setCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    bool collectionEnabled() const override { return enabled_; }
    void logEvent(std::string_view name, const EventParameters& parameters = {}) override;

private:
    JsonLinesLog log_;
    std::atomic<bool> enabled_{true};
    std::thread check_;
};

}  // namespace platform
