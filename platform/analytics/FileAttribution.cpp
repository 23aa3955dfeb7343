/*
 * Appends each attribution event to its own file, with the name stored under "token" and no switch
 * to turn it off.
 */
#include "platform/analytics/FileAttribution.h"

#include "platform/analytics/EventRecord.h"

namespace platform {

FileAttribution::FileAttribution(const std::filesystem::path& dataFolder)
    : log_(dataFolder / "attribution.jsonl", "Attribution") {}

void FileAttribution::trackEvent(std::string_view token, const EventParameters& parameters) {
    log_.append(eventRecord("token", token, parameters));
}

}  // namespace platform
