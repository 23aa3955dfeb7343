#include "game/core/util/PlatformContext.h"

#include "game/core/state/Hooks.h"

namespace {
struct DeviceCountry : DeviceHooks {
    std::string NetworkCountryCode() const override {
        auto* device = PlatformContext::device();
        return device ? device->networkCountry() : std::string();
    }
};
DeviceCountry deviceCountry;
}  // namespace

void PlatformContext::Set(platform::Services* services) {
    services_ = services;
    Hooks::Install(services ? &deviceCountry : static_cast<DeviceHooks*>(nullptr));
}

platform::Device* PlatformContext::device() {
    return services_ ? services_->device.get() : nullptr;
}
platform::LinkOpener* PlatformContext::links() {
    return services_ ? services_->links.get() : nullptr;
}
platform::LocalNotifications* PlatformContext::notifications() {
    return services_ ? services_->notifications.get() : nullptr;
}
platform::Mailer* PlatformContext::mail() {
    return services_ ? services_->mail.get() : nullptr;
}
