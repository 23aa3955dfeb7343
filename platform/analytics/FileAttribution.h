#pragma once
// Attribution events appended as JSON lines ({"time", "token", "parameters"}) to
// "attribution.jsonl" in the data folder.
#include <filesystem>

#include "platform/analytics/Attribution.h"
#include "platform/common/JsonLinesLog.h"

namespace platform {

class FileAttribution : public Attribution {
public:
    explicit FileAttribution(const std::filesystem::path& dataFolder);

    void trackEvent(std::string_view token, const EventParameters& parameters = {}) override;

private:
    JsonLinesLog log_;
};

}  // namespace platform
