/*
 * Replaces the log sink for as long as the object lives and copies each line into a list, under a
 * mutex because threads may log while a test reads. Lines are not passed on to the former sink,
 * which the destructor puts back, so nested captures must end in reverse order.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view tag, std::string_view message) {
        std::lock_guard lock(mutex_);
        // The views may not outlive the call, so their text is copied.
        lines_.push_back({level, std::string(tag), std::string(message)});
    });
}

LogCapture::~LogCapture() { engine::Log::setSink(std::move(previous_)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& line : lines_) out.push_back(line.tag + ": " + line.message);
    return out;
}

bool LogCapture::contains(const std::string& text) const {
    // lines() takes the lock itself and returns a copy; the mutex is not recursive, so it must not
    // be held here.
    for (auto& line : lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::has(engine::LogLevel level, std::string_view tag, std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (auto& line : lines_)
        if (line.level == level && line.tag == tag && line.message.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support

namespace testing_support {

// A line that holds the text twice still counts once.
size_t LogCapture::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& line : lines_)
        if (line.level != engine::LogLevel::Debug && (line.tag + ": " + line.message).find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace testing_support
