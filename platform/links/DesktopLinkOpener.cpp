/*
 * Checks an address, records it and, if there is a launch function, passes it to xdg-open. Store
 * pages are first turned into an address and then take the same path through openUrl, so both
 * share its checks and its record. The result tells whether the address was accepted, not whether
 * a program started.
 */
#include "platform/links/DesktopLinkOpener.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "platform/links/ProcessLauncher.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Links";

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

DesktopLinkOpener::DesktopLinkOpener(Launch launch) : launch_(std::move(launch)) {}

bool DesktopLinkOpener::openStorePage(std::string_view packageId) {
    std::string url = storePageUrl(packageId);
    if (url.empty()) {
        engine::Log::warning(kTag, "refused store page of '" + std::string(packageId) + "': no package id");
        return false;
    }
    return openUrl(url);
}

bool DesktopLinkOpener::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        engine::Log::warning(kTag, "refused to open '" + std::string(url) + "': not a web or store address");
        return false;
    }
    engine::Log::info(kTag, "open " + std::string(url));
    // Held during the launch too, so calls through one opener reach launch_ one at a time;
    // ProcessLauncher has no lock of its own.
    std::lock_guard lock(mutex_);
    opened_.emplace_back(url);
    // The address is one argument of its own; no shell ever sees it.
    if (launch_ && !launch_({"xdg-open", std::string(url)}))
        engine::Log::warning(kTag, "xdg-open could not be started");
    return true;
}

std::vector<std::string> DesktopLinkOpener::opened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

DesktopLinkOpener::Launch DesktopLinkOpener::processLaunch() {
    // std::function needs a copyable callable and ProcessLauncher cannot be copied, so copies of
    // the function share one launcher and its list of children.
    return [launcher = std::make_shared<ProcessLauncher>()](const std::vector<std::string>& argv) {
        return launcher->launch(argv).has_value();
    };
}

bool DesktopLinkOpener::hasDisplay() {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A string_view must not be built from null, hence the empty text for an unset variable.
    std::string_view name = driver ? driver : "";
    return name != "offscreen" && name != "dummy";
}

}  // namespace platform
