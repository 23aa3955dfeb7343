#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    previous_ = engine::Log::setSink([this](engine::LogLevel, std::string_view tag, std::string_view message) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(tag) + ": " + std::string(message));
    });
}

LogCapture::~LogCapture() { engine::Log::setSink(std::move(previous_)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
