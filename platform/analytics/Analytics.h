#pragma once
// Named analytics events.
#include <functional>

#include "platform/analytics/EventParameters.h"

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    // Asks whether the service can run. `done` may be called on another thread.
    virtual void checkDependencies(std::function<void(bool available)> done) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual bool collectionEnabled() const = 0;
    // Dropped while collection is off.
    virtual void logEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
};

}  // namespace platform
