#pragma once
// The features the shipped game reaches but that are not built yet, each with the stand-in calls
// ("Service.Method") that wait for it. The main road and the wiring of every shipped button
// accept a stand-in call only when it is listed here; the list shrinks as the features land.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game_testing {

struct NotBuiltYet {
    std::string_view feature;
    std::vector<std::string_view> calls;
};

inline const std::vector<NotBuiltYet>& NotBuiltYetList() {
    static const std::vector<NotBuiltYet> list = {
    };
    return list;
}

// The stand-in calls among `calls` that no listed feature accounts for.
inline std::vector<std::string> CallsOutsideNotBuiltYet(const std::map<std::string, int>& calls) {
    std::vector<std::string> outside;
    for (const auto& [call, count] : calls) {
        bool listed = false;
        for (const auto& entry : NotBuiltYetList())
            for (std::string_view waiting : entry.calls) listed = listed || waiting == call;
        if (!listed) outside.push_back(call);
    }
    return outside;
}

}  // namespace game_testing
