#pragma once
// Tagged log lines. Every subsystem logs through here, so tests can capture and read them.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {
void write(LogLevel level, std::string_view tag, std::string_view message);
inline void debug(std::string_view tag, std::string_view m) { write(LogLevel::Debug, tag, m); }
inline void info(std::string_view tag, std::string_view m) { write(LogLevel::Info, tag, m); }
inline void warning(std::string_view tag, std::string_view m) { write(LogLevel::Warning, tag, m); }
inline void error(std::string_view tag, std::string_view m) { write(LogLevel::Error, tag, m); }

// A sink sees every line; the default one prints to stderr. Returns the previous sink.
using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;
Sink setSink(Sink sink);
}  // namespace Log

}  // namespace engine
