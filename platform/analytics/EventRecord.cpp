/*
 * Builds the JSON object for one event, stamped with the engine clock's current time.
 */
#include "platform/analytics/EventRecord.h"

#include "engine/time/Clock.h"
#include "platform/common/UtcTime.h"

namespace platform {

nlohmann::json eventRecord(std::string_view key, std::string_view name, const EventParameters& parameters) {
    nlohmann::json record = {{"time", formatIsoTime(engine::Clock::now())}, {key, name}};
    // Readers must accept records without this key.
    if (!parameters.empty()) record["parameters"] = parameters;
    return record;
}

}  // namespace platform
