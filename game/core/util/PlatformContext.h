#pragma once
// The phone's services (platform/) as the game's static helpers reach them: set once at
// start-up, and by each test around its own fakes. It owns nothing.
#include "platform/Services.h"

class PlatformContext {
public:
    static void Set(platform::Services* services);
    static bool IsSet() { return services_ != nullptr; }
    // Each null while not set.
    static platform::Device* device();
    static platform::LinkOpener* links();
    static platform::LocalNotifications* notifications();
    static platform::Mailer* mail();
    static platform::Store* store();
    // The device's network country code; empty while unknown or not set.
    static std::string NetworkCountry();

private:
    static inline platform::Services* services_ = nullptr;
};
