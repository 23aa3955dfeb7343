#pragma once
// Attribution that keeps its events in memory.
#include <vector>

#include "platform/analytics/Attribution.h"

namespace platform {

class FakeAttribution : public Attribution {
public:
    std::vector<RecordedEvent> events;

    void trackEvent(std::string_view token, const EventParameters& parameters = {}) override {
        events.push_back({std::string(token), parameters});
    }
};

}  // namespace platform
