/*
 * Checks the two ways of building the platform services. Calls on the desktop set must leave their
 * traces in the data folder, while the fake set is steered and inspected by casting its members to
 * their concrete fake types.
 */
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/device/FakeDevice.h"
#include "platform/links/FakeLinkOpener.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Services, DesktopServicesWriteIntoTheDataFolder) {
    testing_support::TempDir dir;
    engine::Settings settings(nlohmann::json::parse(R"({"platform": {"phone": false}})"));
    auto services = platform::makeDesktopServices(settings, dir.path());
    EXPECT_FALSE(services.device->isPhonePlatform());
    services.analytics->logEvent("start");
    services.attribution->trackEvent("token");
    services.store->purchase("coins");
    services.notifications->schedule({1, "t", "x", engine::Clock::now()});
    ASSERT_TRUE(services.mail->send({"support@orvanta.example", "s", "b", {}}).has_value());
    // services is still alive here, so the files must have been written by the calls themselves
    // and not by a destructor.
    for (const char* file : {"analytics.jsonl", "attribution.jsonl", "purchases.jsonl", "notifications.json"})
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    EXPECT_FALSE(std::filesystem::is_empty(dir / "mail"));
}

TEST(Services, FakesAreInPlaceAndScriptable) {
    auto services = platform::makeFakeServices();
    // static_cast does no check at run time, so this relies on makeFakeServices putting a
    // FakeDevice here; the casts below depend on it in the same way.
    auto& device = static_cast<platform::FakeDevice&>(*services.device);
    // The fake reads info at the time of each call, so a test can change it after the services are
    // built.
    device.info.online = false;
    device.info.installedPackages = {"com.example.sibling"};
    EXPECT_FALSE(services.device->isOnline());
    EXPECT_TRUE(services.device->isPackageInstalled("com.example.sibling"));

    EXPECT_TRUE(services.links->openStorePage("com.example.sibling"));
    EXPECT_EQ(static_cast<platform::FakeLinkOpener&>(*services.links).opened(),
              (std::vector<std::string>{"market://details?id=com.example.sibling"}));

    services.notifications->schedule({3, "t", "x", engine::Clock::now()});
    EXPECT_EQ(static_cast<platform::FakeLocalNotifications&>(*services.notifications).scheduled().size(), 1u);
    // Covers the members not used above, which must at least be non-null.
    ASSERT_TRUE(services.social && services.store && services.mail && services.analytics &&
                services.attribution && services.mediationAds && services.mobileAds);
}

}  // namespace
