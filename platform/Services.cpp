/*
 * Puts together the full set of platform services in one of two forms: desktop versions or
 * in-memory fakes. Each function fills a Services value member by member and returns it, so the
 * caller becomes the owner. Callers see only the interfaces, and a new service needs an entry in
 * both functions or its pointer stays null in one of them.
 */
#include "platform/Services.h"

#include "platform/ads/FakeMediationAds.h"
#include "platform/ads/FakeMobileAds.h"
#include "platform/ads/MediationAdsSimulator.h"
#include "platform/ads/MobileAdsSimulator.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/FakeAttribution.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/analytics/FileAttribution.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/FakeDevice.h"
#include "platform/links/DesktopLinkOpener.h"
#include "platform/links/FakeLinkOpener.h"
#include "platform/mail/DesktopMailer.h"
#include "platform/mail/FakeMailer.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "platform/notifications/FileLocalNotifications.h"
#include "platform/social/FakeSocialLogin.h"
#include "platform/social/SimulatedSocialLogin.h"
#include "platform/store/FakeStore.h"
#include "platform/store/RecordingStore.h"

namespace platform {

Services makeDesktopServices(const engine::Settings& settings, std::filesystem::path dataFolder) {
    // Read once and handed to both ad simulators, so they run on the same settings.
    auto ads = AdSimulatorSettings::fromSettings(settings);
    Services s;
    s.device = std::make_unique<DesktopDevice>(settings);
    // Without a display the opener gets a null launcher in place of the one that starts a process.
    s.links = std::make_unique<DesktopLinkOpener>(
        DesktopLinkOpener::hasDisplay() ? DesktopLinkOpener::processLaunch() : nullptr);
    // The folder is passed on without being moved, because the mailer, notifications, analytics,
    // attribution and store all need it.
    s.mail = std::make_unique<DesktopMailer>(dataFolder);
    s.notifications = std::make_unique<FileLocalNotifications>(dataFolder);
    s.analytics = std::make_unique<FileAnalytics>(dataFolder);
    s.attribution = std::make_unique<FileAttribution>(dataFolder);
    s.social = std::make_unique<SimulatedSocialLogin>(settings);
    s.store = std::make_unique<RecordingStore>(settings, dataFolder);
    // Must exist before the two simulators below: they take the relay in their constructors, and
    // the caller reaches the same one through adScreen.
    s.adScreen = std::make_shared<AdScreenRelay>();
    s.mediationAds = std::make_unique<MediationAdsSimulator>(ads, s.adScreen);
    s.mobileAds = std::make_unique<MobileAdsSimulator>(ads, s.adScreen);
    return s;
}

// Needs neither settings nor a folder, and leaves adScreen null, so code that uses the relay has
// to check for it.
Services makeFakeServices() {
    Services s;
    s.device = std::make_unique<FakeDevice>();
    s.links = std::make_unique<FakeLinkOpener>();
    s.mail = std::make_unique<FakeMailer>();
    s.notifications = std::make_unique<FakeLocalNotifications>();
    s.analytics = std::make_unique<FakeAnalytics>();
    s.attribution = std::make_unique<FakeAttribution>();
    s.social = std::make_unique<FakeSocialLogin>();
    s.store = std::make_unique<FakeStore>();
    s.mediationAds = std::make_unique<FakeMediationAds>();
    s.mobileAds = std::make_unique<FakeMobileAds>();
    return s;
}

}  // namespace platform
