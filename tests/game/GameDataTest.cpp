/*
 * Checks how GameData turns a version string into a number, and what its Start leaves in the
 * preferences on a first run, a repeated run and a run under another version. The tests share the
 * fixture's headless engine and recording analytics. Where a test needs a second run, restart()
 * replaces the engine on the same data folder, so what the next Start finds has been through the
 * store.
 */
#include <gtest/gtest.h>

#include "game/core/state/GameContext.h"
#include "game/core/state/GameData.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/util/PlatformContext.h"
#include "platform/device/FakeDevice.h"
#include "tests/game/GameFixture.h"

namespace {

using GameDataTest = game_testing::GameFixture;

TEST_F(GameDataTest, VersionNumbers) {
    // The error report names the device's network country.
    platform::Services phone = platform::makeFakeServices();
    // This country comes back as the "de_" prefix of the expected error event.
    static_cast<platform::FakeDevice&>(*phone.device).info.networkCountry = "de";
    PlatformContext::Set(&phone);
    // The stored version is the fallback: "4.x" and "beta" both come out as this 3.9.
    PrefKeys::Version_Orvanta2.SetFloat(3.9f);
    struct Case {
        std::string version;
        float expected;
        bool reportsError;
    };
    // A second dot adds further decimals, so "4.8.1" gives 4.81 and "10.2.3" gives 10.23. Such a
    // string still reports an error, although a number was found.
    const Case cases[] = {
        {"4.8", 4.8f, false},     {"4", 4.0f, false},  {"4.8.1", 4.81f, true}, {"10.2.3", 10.23f, true},
        {"v4.8.1", 0.481f, true}, {"4.x", 3.9f, true}, {"", 3.9f, true},       {"beta", 3.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The recorder outlives each row, so events of the row before would be compared again
        // without this.
        analytics.events.clear();
        EXPECT_FLOAT_EQ(GameData(c.version).GetVersionNum(), c.expected);
        std::vector<std::string> expected;
        if (c.reportsError) expected.push_back("VersionError Info=de_" + c.version);
        EXPECT_EQ(analytics.events, expected);
    }
    // phone is a local of this test, so the global pointer to it must go before it does.
    PlatformContext::Set(nullptr);
}

TEST_F(GameDataTest, FirstRunWritesTheDefaultsOnce) {
    GameData().Start();
    struct Expected {
        const char* key;
        int value;
    };
    for (auto [key, value] : {Expected{"Totalcoin", 0},
                              {"Sound", 1},
                              {"hsales", 0},
                              {"Nohints", 0},
                              {"Tosc", 0},
                              {"launch", 0},
                              {"RateL", 0},
                              {"Themetype", 1},
                              {"IsNewUser", 1},
                              {"IsBGMOn", 1},
                              {"IsAllowNoti", 1},
                              {"remindCountVersion3_0", 0}}) {
        EXPECT_TRUE(prefs->HasKey(key)) << key;
        // The default of -1 is none of the expected values, so a missing key cannot pass for a
        // stored 0.
        EXPECT_EQ(prefs->GetInt(key, -1), value) << key;
    }
    EXPECT_EQ(prefs->GetString("anzhuandate"), "03/04/2025");  // the invariant culture's short date
    EXPECT_FLOAT_EQ(prefs->GetFloat("Version_Orvanta2"), 4.8f);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"PageLoading"}));

    PrefKeys::Totalcoin.SetInt(120);
    PrefKeys::Sound.SetInt(0);
    PrefKeys::IsBGMOn.SetInt(0);
    restart();
    GameData().Start();
    EXPECT_EQ(prefs->GetInt("Totalcoin"), 120);
    EXPECT_EQ(prefs->GetInt("Sound"), 0);
    EXPECT_EQ(prefs->GetInt("IsBGMOn"), 0);
    // The recorder belongs to the fixture and survives restart(), so a count of one means that the
    // second Start sent no event.
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(GameDataTest, OnlyANewVersionRestartsTheUpdateReminder) {
    // A version that is not a plain number gives a sum that must survive the store unchanged.
    GameData("4.8.1").Start();
    // Any value but 0 will do, as 0 is what a restarted reminder holds.
    PrefKeys::remindCountVersion3_0.SetInt(2);
    PrefKeys::Totalcoin.SetInt(55);
    restart();
    GameData("4.8.1").Start();
    EXPECT_EQ(PrefKeys::remindCountVersion3_0.GetInt(), 2);

    restart();
    GameData("4.9").Start();
    EXPECT_EQ(PrefKeys::remindCountVersion3_0.GetInt(), 0);
    EXPECT_FLOAT_EQ(PrefKeys::Version_Orvanta2.GetFloat(), 4.9f);
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 55);
}

}  // namespace
