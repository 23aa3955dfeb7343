#pragma once
#include <map>
#include <string>
#include <string_view>

namespace platform {

using EventParameters = std::map<std::string, std::string>;

// An event as a fake records it.
struct RecordedEvent {
    std::string name;  // the event name, or the attribution token
    EventParameters parameters;

    bool operator==(const RecordedEvent&) const = default;
};

}  // namespace platform
