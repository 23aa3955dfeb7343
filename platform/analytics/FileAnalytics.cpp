/*
 * Logs events to a file while collection is on, and answers every dependency check with true from
 * a separate thread.
 */
#include "platform/analytics/FileAnalytics.h"

#include "platform/analytics/EventRecord.h"

namespace platform {

FileAnalytics::FileAnalytics(const std::filesystem::path& dataFolder)
    : log_(dataFolder / "analytics.jsonl", "Analytics") {}

FileAnalytics::~FileAnalytics() {
    if (check_.joinable()) check_.join();
}

void FileAnalytics::checkDependencies(std::function<void(bool available)> done) {
    // Assigning over a joinable std::thread ends the program, so a second check first waits for
    // the earlier answer.
    if (check_.joinable()) check_.join();
    check_ = std::thread([done = std::move(done)] {
        if (done) done(true);
    });
}

void FileAnalytics::logEvent(std::string_view name, const EventParameters& parameters) {
    if (enabled_) log_.append(eventRecord("event", name, parameters));
}

}  // namespace platform
