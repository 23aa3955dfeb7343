#pragma once
// Wall-clock times as ISO 8601 UTC text ("2024-03-01T20:00:00Z"), the form our files store.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace platform {

std::string formatIsoTime(engine::Clock::time_point t);
// Whole seconds only; nullopt for anything else.
std::optional<engine::Clock::time_point> parseIsoTime(std::string_view text);

}  // namespace platform
