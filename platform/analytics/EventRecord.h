#pragma once
#include <nlohmann/json.hpp>

#include "platform/analytics/EventParameters.h"

namespace platform {

// One line of an event file: {"time": now, key: name, "parameters": {...}}, the parameters
// only when there are any.
nlohmann::json eventRecord(std::string_view key, std::string_view name, const EventParameters& parameters);

}  // namespace platform
