#pragma once
// Records every address and, when given a way to launch programs, hands it to `xdg-open`.
#include <functional>
#include <mutex>

#include "platform/links/LinkOpener.h"

namespace platform {

class DesktopLinkOpener : public LinkOpener {
public:
    // Starts a program from its argument list; false when it could not be started.
    using Launch = std::function<bool(const std::vector<std::string>& argv)>;

    // Without `launch` addresses are only recorded (no display, or tests).
    explicit DesktopLinkOpener(Launch launch = nullptr);

    bool openStorePage(std::string_view packageId) override;
    bool openUrl(std::string_view url) override;
    std::vector<std::string> opened() const override;

    // Launches through a ProcessLauncher owned by the returned function.
    static Launch processLaunch();
    // True when a desktop session can show a browser: DISPLAY or WAYLAND_DISPLAY is set and
    // SDL is not told to render off screen.
    static bool hasDisplay();

private:
    Launch launch_;
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
};

}  // namespace platform
