#pragma once
// The two connectivity events of start-up: whether the device has a connected network
// ("NetworkConnect"), and whether a well-known page answers within 30 seconds ("NetworkUseable").
// The page's address is the setting "analytics.probePage".
#include <functional>
#include <memory>
#include <string_view>

#include "game/core/util/HttpWaitUtil.h"

class FlurryNetwork {
public:
    static constexpr std::string_view kProbePageSetting = "analytics.probePage";
    static constexpr double kProbeTimeoutSeconds = 30;
    // Sends one event with its "state".
    using Report = std::function<void(std::string_view event, std::string_view state)>;

    explicit FlurryNetwork(Report report) : report_(std::move(report)) {}

    void NetworkConnect();
    // Starts the probe; its event comes when the page answers or the time-out passes.
    void PingGoogle();

private:
    Report report_;
    std::unique_ptr<kvUtil::HttpWaitUtil> probe_;
};
