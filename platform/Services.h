#pragma once
// One of each platform service, as the game receives them.
#include <filesystem>
#include <memory>

#include "engine/core/Settings.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/MediationAds.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/device/Device.h"
#include "platform/links/LinkOpener.h"
#include "platform/mail/Mailer.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/social/SocialLogin.h"
#include "platform/store/Store.h"

namespace platform {

struct Services {
    std::unique_ptr<Device> device;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<Mailer> mail;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<SocialLogin> social;
    std::unique_ptr<Store> store;
    std::unique_ptr<MediationAds> mediationAds;
    std::unique_ptr<MobileAds> mobileAds;
    // Where the simulated SDKs show their full-screen ads (null with fakes and real SDKs).
    std::shared_ptr<AdScreenRelay> adScreen;
};

// The desktop stand-ins, writing their files into `dataFolder`. Links reach `xdg-open` only
// when a display is there.
Services makeDesktopServices(const engine::Settings& settings, std::filesystem::path dataFolder);
// In-memory fakes (FakeDevice, FakeLinkOpener, ...); tests reach them with a static_cast.
Services makeFakeServices();

}  // namespace platform
