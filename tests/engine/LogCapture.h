/*
 * Both classes put their own sink into the engine's log when built, keep the sink that setSink
 * hands back, and return it when destroyed. Captures that overlap must end in the reverse order of
 * their start, or an older sink comes back too early. Lines caught here are not passed on to the
 * previous sink.
 */
#pragma once
// Collects the log lines written while it lives, then puts the previous sink back. Two shapes,
// one per group of tests that grew them.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine_tests {

class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, which is why copying is deleted below: the object
        // has to stay where it was built.
        previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view tag, std::string_view m) {
            // Debug lines are left out, so counts do not depend on them. Tag and message become
            // one string, and count() can match text from either.
            if (level != engine::LogLevel::Debug) lines_.push_back(std::string(tag) + ": " + std::string(m));
        });
    }
    ~LogCapture() { engine::Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // How many lines contain `text`.
    size_t count(std::string_view text) const {
        return size_t(std::count_if(lines_.begin(), lines_.end(),
                                    [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

private:
    engine::Log::Sink previous_;
    std::vector<std::string> lines_;
};

}  // namespace engine_tests

namespace test {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string tag;
        std::string message;
    };

    LogCapture() {
        previous_ =
            engine::Log::setSink([this](engine::LogLevel level, std::string_view tag, std::string_view m) {
                lines.push_back({level, std::string(tag), std::string(m)});
            });
    }
    ~LogCapture() { engine::Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Level and tag must match exactly, the message only in part.
    bool has(engine::LogLevel level, std::string_view tag, std::string_view part) const {
        for (const Line& line : lines)
            if (line.level == level && line.tag == tag && line.message.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::vector<Line> lines;

private:
    engine::Log::Sink previous_;
};

}  // namespace test
