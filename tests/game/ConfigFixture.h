#pragma once
// The game fixture with the configuration facade on the built-in configuration, the platform
// fakes, and recording hooks for what the facade asks of later subsystems.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/core/config/CalendarDays.h"
#include "game/core/config/ConfigClass.h"
#include "game/core/config/ConfigHooks.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/config/tuisong.h"
#include "game/core/state/Hooks.h"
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

struct RecordingConfigHooks : ConfigHooks {
    int levelCount = 500;
    int bonusWordsDeleted = 0;
    bool testHintUser = false;
    std::optional<float> discount;
    int loginBoxChecks = 0;
    int clicks = 0;
    std::vector<int> pauseTypes;

    int LevelCount() const override { return levelCount; }
    void DeleteLatestBonusWord() override { ++bonusWordsDeleted; }
    std::string GetStringByKey(std::string_view key) const override {
        if (key == "tuisong1") return "Built-in: find {0}!";
        return "text:" + std::string(key);
    }
    bool IsTestHintUser() const override { return testHintUser; }
    int TestHintPrice() const override { return 77; }
    int TestLetterHintPrice() const override { return 66; }
    std::optional<float> HintDiscountFactor() const override { return discount; }
    void CheckLoginBoxDue() override { ++loginBoxChecks; }
    void PlayClickSound() override { ++clicks; }
    void SetAdPauseType(int type) override { pauseTypes.push_back(type); }
};

struct LatestLevel : ContentHooks {
    int latest = 0;
    int GetLatestLevel(int) const override { return latest; }
};

class ConfigFixture : public GameFixture {
protected:
    ConfigFixture() {
        eng->resources().addRoot(ORVANTA_ASSETS_DIR);
        services = platform::makeFakeServices();
        PlatformContext::Set(&services);
        ConfigHooks::Install(&hooks);
        Hooks::Install(&content);
        resetStatics();
        facade = std::make_unique<NewCelue>();
        facade->config = BuiltIn();
        installedDaysAgo(0);
    }
    ~ConfigFixture() override {
        facade.reset();
        resetStatics();
        Hooks::Install(static_cast<ContentHooks*>(nullptr));
        ConfigHooks::Install(nullptr);
        PlatformContext::Set(nullptr);
    }

    static Server::Data::ConfigClass BuiltIn() {
        engine::Resources resources({ORVANTA_ASSETS_DIR});
        return Server::Data::ConfigClass::Parse(resources.loadText("Config/BeanConfig").value_or("")).value();
    }
    Server::Data::StrategyBean& strategies() { return *facade->config->Strategies; }

    platform::FakeDevice& fakeDevice() { return static_cast<platform::FakeDevice&>(*services.device); }
    platform::FakeLocalNotifications& fakeNotifications() {
        return static_cast<platform::FakeLocalNotifications&>(*services.notifications);
    }
    platform::FakeLinkOpener& fakeLinks() { return static_cast<platform::FakeLinkOpener&>(*services.links); }
    platform::FakeMailer& fakeMail() { return static_cast<platform::FakeMailer&>(*services.mail); }

    // The install date `days` days before the fixture's "now" (4 March 2025).
    void installedDaysAgo(int days) {
        PrefKeys::anzhuandate.SetString(
            TimeConvertTool::ToShortDateString(CalendarDays::AddDays(DateTime::Now(), -days).Date()));
    }

    static void resetStatics() {
        chelue::Reset();
        NewCelue::IndiaTest = false;
        NewCelue::giftday = 7;
        tuisong::tui_word.reset();
    }

    platform::Services services;
    RecordingConfigHooks hooks;
    LatestLevel content;
    std::unique_ptr<NewCelue> facade;
};

}  // namespace game_testing
