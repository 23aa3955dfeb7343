/*
 * Sends each log line to the installed sink, or to stderr when none is set, with one mutex
 * guarding both the sink and the output.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
Sink& currentSink() {
    static Sink sink;
    return sink;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

// The sink runs with the mutex held, and that mutex is not recursive, so a sink must not log or
// call setSink itself.
void write(LogLevel level, std::string_view tag, std::string_view message) {
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, tag, message);
        return;
    }
    // Debug lines reach a sink but are dropped from the stderr output.
    if (level == LogLevel::Debug) return;
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), int(tag.size()), tag.data(), int(message.size()),
                 message.data());
}

Sink setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace engine::Log
