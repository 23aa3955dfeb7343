#pragma once
// Records the addresses the game opens, with the same refusals as the desktop opener.
#include "platform/links/DesktopLinkOpener.h"

namespace platform {

class FakeLinkOpener : public DesktopLinkOpener {
public:
    FakeLinkOpener() : DesktopLinkOpener(nullptr) {}
};

}  // namespace platform
