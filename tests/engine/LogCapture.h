#pragma once
// Collects log lines for the lifetime of the object, so a test can check what was reported.
#include <string>
#include <vector>

#include "engine/core/Log.h"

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
