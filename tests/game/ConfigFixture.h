/*
 * Builds the state that configuration tests start from and clears it again afterwards. The
 * constructor adds the asset roots and settings, hands the fake services to PlatformContext,
 * resets the game's statics and only then creates the facade, so that it starts in a clean
 * setting. Tests change their input through strategies(), installedDaysAgo() and the fakes, and
 * read what the facade asked for from the recorders.
 */
#pragma once
// The game fixture with the configuration facade on the built-in configuration, the shipped
// texts and levels, the platform fakes, and recording services for what the facade asks of
// later subsystems.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/GameSetup.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/config/ConfigClass.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/config/tuisong.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/PlatformContext.h"
#include "game/core/util/TimeConvertTool.h"
#include "platform/device/FakeDevice.h"
#include "platform/links/FakeLinkOpener.h"
#include "platform/mail/FakeMailer.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "tests/game/GameFixture.h"

namespace game_testing {

class ConfigFixture : public GameFixture {
protected:
    ConfigFixture() {
        eng->resources().addRoot(ORVANTA_ASSETS_DIR);
        eng->resources().addRoot(std::filesystem::path(ORVANTA_ASSETS_DIR) / "generated");
        // The shipped defaults, so the shipped level archive opens.
        eng->settings() =
            engine::Settings::load(std::filesystem::path(ORVANTA_ASSETS_DIR) / "settings.json", {}, {});
        services = platform::makeFakeServices();
        // The context keeps a pointer to this fixture's member, so the destructor has to take it
        // back before the member is gone.
        PlatformContext::Set(&services);
        // Statics outlive a test, so values from an earlier one are cleared before the facade is
        // made.
        resetStatics();
        facade = std::make_unique<NewCelue>();
        facade->config = BuiltIn();
        installedDaysAgo(0);
    }
    ~ConfigFixture() override {
        // The facade goes first, while the services it may use are still in place.
        facade.reset();
        resetStatics();
        PlatformContext::Set(nullptr);
    }

    static Server::Data::ConfigClass BuiltIn() {
        engine::Resources resources({ORVANTA_ASSETS_DIR});
        // value() throws if the shipped copy does not parse, which stops the test at its setup.
        return Server::Data::ConfigClass::Parse(resources.loadText("Config/BeanConfig").value_or("")).value();
    }
    // A reference into the facade's own configuration, so edits take effect there. It needs a
    // configuration with Strategies: do not call it after config.reset().
    Server::Data::StrategyBean& strategies() { return *facade->config->Strategies; }

    // The static casts here hold because makeFakeServices filled the services; another
    // implementation would make them undefined behaviour.
    platform::FakeDevice& fakeDevice() { return static_cast<platform::FakeDevice&>(*services.device); }
    platform::FakeLocalNotifications& fakeNotifications() {
        return static_cast<platform::FakeLocalNotifications&>(*services.notifications);
    }
    platform::FakeLinkOpener& fakeLinks() { return static_cast<platform::FakeLinkOpener&>(*services.links); }
    platform::FakeMailer& fakeMail() { return static_cast<platform::FakeMailer&>(*services.mail); }

    // The install date `days` days before the fixture's "now" (4 March 2025).
    void installedDaysAgo(int days) {
        // Only the date is stored, without the time of day: 3 days gives 1 March 2025.
        PrefKeys::anzhuandate.SetString(
            TimeConvertTool::ToShortDateString(CalendarDays::AddDays(DateTime::Now(), -days).Date()));
    }

    static void resetStatics() { game::resetStatics(); }

    // Levels completed in English.
    static void latest(int level) { quelt::model::LevelManager::SetLatestLevel(0, level); }

    platform::Services services;
    // The recorders are provided while members are initialised, before the constructor body makes
    // the facade. Each reference points to the object handed over.
    RecordingStrategies& tests = gameServices.strategies.provide(std::make_unique<RecordingStrategies>());
    RecordingShop& shop = gameServices.shop.provide(std::make_unique<RecordingShop>());
    RecordingGuides& guides = gameServices.guides.provide(std::make_unique<RecordingGuides>());
    RecordingRewards& rewards = gameServices.rewards.provide(std::make_unique<RecordingRewards>());
    RecordingAds& ads = gameServices.ads.provide(std::make_unique<RecordingAds>());
    std::unique_ptr<NewCelue> facade;
};

}  // namespace game_testing
