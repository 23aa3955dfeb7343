/*
 * Gives out raw pointers into one shared platform::Services, testing for null on each call so that
 * callers only have to test the result.
 */
#include "game/core/util/PlatformContext.h"

// Keeps just the pointer, so the services must outlive their use here; passing null makes each
// accessor return null again.
void PlatformContext::Set(platform::Services* services) {
    services_ = services;
}

std::string PlatformContext::NetworkCountry() {
    // Null without services and also when the services hold no device.
    auto* d = device();
    return d ? d->networkCountry() : std::string();
}

platform::Device* PlatformContext::device() {
    return services_ ? services_->device.get() : nullptr;
}
platform::LinkOpener* PlatformContext::links() {
    return services_ ? services_->links.get() : nullptr;
}
platform::Store* PlatformContext::store() {
    return services_ ? services_->store.get() : nullptr;
}
platform::LocalNotifications* PlatformContext::notifications() {
    return services_ ? services_->notifications.get() : nullptr;
}
platform::Mailer* PlatformContext::mail() {
    return services_ ? services_->mail.get() : nullptr;
}
