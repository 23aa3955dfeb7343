#pragma once
// Collects log lines while alive, so tests can check what was reported.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    struct Line {
        engine::LogLevel level;
        std::string tag;
        std::string message;
    };
    // Lines as "tag: message".
    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;
    // How many lines above Debug contain `text`.
    size_t count(std::string_view text) const;
    // A line of this level and tag whose message contains `part`.
    bool has(engine::LogLevel level, std::string_view tag, std::string_view part) const;

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    engine::Log::Sink previous_;
};

}  // namespace testing_support
