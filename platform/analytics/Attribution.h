#pragma once
// Attribution events, named by the token the attribution service gave for them.
#include "platform/analytics/EventParameters.h"

namespace platform {

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void trackEvent(std::string_view token, const EventParameters& parameters = {}) = 0;
};

}  // namespace platform
