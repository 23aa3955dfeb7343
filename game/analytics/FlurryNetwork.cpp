/*
 * Produces the two connectivity events and hands each to report_ with "on" or "off".
 * NetworkConnect reports at once. PingGoogle does so only when the engine or the page setting is
 * missing; otherwise probe_ holds the request until its callback reports the result.
 */
#include "game/analytics/FlurryNetwork.h"

#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/PlatformContext.h"

namespace {
constexpr std::string_view kTag = "Flurry";

std::string_view onOff(bool on) {
    return on ? "on" : "off";
}
}  // namespace

void FlurryNetwork::NetworkConnect() {
    // Off the phone there is no network service to ask.
    const bool connected = !ShareClass::IfNotAndroid() && PlatformContext::device()->isOnline();
    report_("NetworkConnect", onOff(connected));
}

void FlurryNetwork::PingGoogle() {
    if (!GameContext::IsSet()) {
        engine::Log::warning(kTag, "no engine to probe the network with");
        return report_("NetworkUseable", onOff(false));
    }
    auto& eng = GameContext::engine();
    const std::string page = eng.settings().getString(kProbePageSetting);
    if (page.empty()) {
        engine::Log::warning(kTag, std::string("no probe page set (") + std::string(kProbePageSetting) + ")");
        return report_("NetworkUseable", onOff(false));
    }
    // The callback uses this object, so it must stay in place while a probe runs. A second call
    // replaces the waiter in probe_.
    probe_ = kvUtil::HttpWaitUtil::DoHttpRequest(
        eng, eng.http().get(page),
        [this](bool success) {
            // The report comes first because the reset destroys the waiter that this callback
            // belongs to.
            report_("NetworkUseable", onOff(success));
            probe_.reset();
        },
        kProbeTimeoutSeconds);
}
