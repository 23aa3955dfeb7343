#pragma once
// Wall-clock times in UTC, and as ISO 8601 text ("2024-03-01T20:00:00Z"), the form our files store.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace platform {

std::tm utcCalendar(engine::Clock::time_point t);
// strftime on the UTC calendar; use numeric fields only, names would follow the C locale.
std::string formatUtc(engine::Clock::time_point t, const char* format);

std::string formatIsoTime(engine::Clock::time_point t);
// Whole seconds only; nullopt for anything else.
std::optional<engine::Clock::time_point> parseIsoTime(std::string_view text);

}  // namespace platform
