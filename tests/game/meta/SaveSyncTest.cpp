#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/GameServices.h"
#include "game/core/config/ConfigClass.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/ui/tanchuang.h"
#include "game/meta/cloud/FbSavepanl.h"
#include "game/meta/cloud/Myfb.h"
#include "game/meta/cloud/SaveCodec.h"
#include "platform/social/FakeSocialLogin.h"
#include "tests/support/DevServerProcess.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/HeadlessApp.h"

namespace {

using quelt::model::LevelManager;
using testing_support::DevServerProcess;
using testing_support::HeadlessApp;

TEST(SaveCodecTest, GoldenTable) {
    struct Row {
        const char* text;
        const char* encoded;
    };
    const Row rows[] = {
        {"abc", "jJWY"}, {R"({"a":1})", "QfxojIhJye%3D%3D"}, {"~~>", "%2B4nf"}, {"", ""}, {"é", "k6w%3D"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(SaveCodec::Encode(row.text), row.encoded);
        EXPECT_EQ(SaveCodec::Decode(row.encoded).value_or("(none)"), row.text);
    }
    // A plus that reached us unescaped is still a plus, never a space.
    EXPECT_EQ(SaveCodec::Decode("+4nf").value_or("(none)"), "~~>");
    for (const char* bad : {"%", "%2", "%zz", "abc", "a=bc"}) EXPECT_FALSE(SaveCodec::Decode(bad)) << bad;
}

TEST(SaveSyncPayloadTest, KeysInTheServersOrder) {
    Myfb::UserInfo info;
    for (int l = 0; l < 17; ++l) info.levelarr[size_t(l)] = l + 1;
    info.Coins = 250;
    info.iap = 1;
    EXPECT_EQ(
        Myfb::Payload("u7", info, "update"),
        R"({"id":"u7","level_us":1,"level_de":2,"level_fr":3,"level_it":4,"level_es":5,"level_nl":6,)"
        R"("level_da":7,"level_pt":8,"level_pl":9,"level_se":10,"level_hu":11,"level_cs":12,"level_no":13,)"
        R"("level_fi":14,"level_ru":15,"level_th":16,"level_jp":17,"coins":250,"iap":1,"type":"update"})");
}

// One server for every row; each row's records use their own user id and pick their fault mode
// through the host setting.
class SaveSyncTest : public testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new DevServerProcess({"--slow-ms", "20000"}); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void startApp(const std::string& mode) {
        std::string host = server_->url() + (mode.empty() ? "" : "/fault/" + mode);
        testing_support::HeadlessOptions options;
        options.settings = {"server.contentHost=" + host};
        app_ = std::make_unique<HeadlessApp>(options);
        board_testing::BoardTest::takeTodaysRewards();
        // The shipped configuration, which switches the social login on.
        celue_ = std::make_unique<NewCelue>();
        celue_->config = Server::Data::ConfigClass::Parse(
                             app_->engine().resources().loadText("Config/BeanConfig").value_or(""))
                             .value();
        social().initialized = true;
    }
    platform::FakeSocialLogin& social() {
        return static_cast<platform::FakeSocialLogin&>(*app_->services().social);
    }

    // Stores a record for `id` as another device would, through the normal route.
    static void seed(const std::string& id, int englishField, int coins, int iap, int germanField = 1) {
        nlohmann::ordered_json record{{"id", id}};
        for (const char* code : {"us", "de", "fr", "it", "es", "nl", "da", "pt", "pl", "se", "hu", "cs", "no",
                                 "fi", "ru", "th", "jp"})
            record[std::string("level_") + code] = 1;
        record["level_us"] = englishField;
        record["level_de"] = germanField;
        record["coins"] = coins;
        record["iap"] = iap;
        record["type"] = "force";
        httplib::Client client("127.0.0.1", server_->port());
        auto res = client.Get("/cgi-bin/WordServer/orvanta2.py?info=" + SaveCodec::Encode(record.dump()));
        ASSERT_TRUE(res && res->status == 200);
    }

    // Signs in as `id` with an existing social session and waits for the sync to end.
    void signIn(const std::string& id, bool timeOut = false) {
        social().userId = id;
        Myfb::single->Login();
        waitIdle(timeOut);
    }
    // Waits in wall time with the clock standing, so a loaded machine never turns a slow reply
    // into a time-out; `timeOut` runs frames instead, for the rows whose reply must time out.
    void waitIdle(bool timeOut = false) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Myfb::single->Busy() && std::chrono::steady_clock::now() < deadline) {
            if (timeOut) {
                app_->step();
            } else {
                app_->step(1, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        app_->step();
    }

    static inline DevServerProcess* server_ = nullptr;
    std::unique_ptr<HeadlessApp> app_;
    std::unique_ptr<NewCelue> celue_;
};

TEST_F(SaveSyncTest, MergeInEachFaultMode) {
    ASSERT_GT(server_->port(), 0);
    struct Row {
        const char* mode;
        int serverEnglish;  // the stored record's level field (completed + 1)
        int serverCoins, serverIap;
        int deviceEnglish, deviceCoins, deviceIap;
        int wantEnglish, wantCoins, wantIap;
    };
    const Row rows[] = {
        // The server is ahead: levels restored, a higher balance taken, a bought ad removal kept.
        {"", 26, 900, 1, 3, 100, 0, 25, 900, 1},
        // A lower server balance never lowers the device's; iap 0 never switches ads back on.
        {"", 26, 50, 0, 3, 100, 1, 25, 100, 1},
        // The device is ahead: nothing is lost.
        {"", 2, 5000, 0, 10, 100, 0, 10, 100, 0},
        {"answer-then-store", 26, 900, 0, 3, 100, 0, 25, 900, 0},
        {"never-store", 26, 900, 0, 3, 100, 0, 25, 900, 0},
        // The server never stores: one upload after the sign-in, and no second one after it.
        {"never-store", 2, 100, 0, 10, 100, 0, 10, 100, 0},
        // Out-of-range values are not taken: a level field of 0, a negative balance.
        {"", 0, 900, 1, 3, 100, 0, 3, 100, 0},
        {"", 26, -5, 0, 3, 100, 0, 25, 100, 0},
        // Replies that say nothing usable change nothing.
        {"garbage", 26, 900, 1, 3, 100, 0, 3, 100, 0},
        {"array", 26, 900, 1, 3, 100, 0, 3, 100, 0},
        {"strings", 26, 900, 1, 3, 100, 0, 3, 100, 0},
        {"500", 26, 900, 1, 3, 100, 0, 3, 100, 0},
        // A reply past the time-out is never merged.
        {"slow", 26, 900, 1, 3, 100, 0, 3, 100, 0},
        // Missing keys: English is present, coins and iap are not, and stay as they were.
        {"missing-keys", 26, 900, 1, 3, 100, 0, 25, 100, 0},
    };
    int n = 0;
    for (const Row& row : rows) {
        const std::string id = "merge-" + std::to_string(n++);
        SCOPED_TRACE(id + " " + row.mode);
        seed(id, row.serverEnglish, row.serverCoins, row.serverIap);
        startApp(row.mode);
        ASSERT_TRUE(celue_->fbactive());
        LevelManager::SetLatestLevel(0, row.deviceEnglish);
        PrefKeys::Totalcoin.SetInt(row.deviceCoins);
        PrefKeys::hsales.SetInt(row.deviceIap);
        signIn(id, std::string_view(row.mode) == "slow");
        EXPECT_EQ(PrefKeys::facebook_id.GetString(), id);
        EXPECT_EQ(LevelManager::GetLatestLevel(0), row.wantEnglish);
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), row.wantCoins);
        EXPECT_EQ(PrefKeys::hsales.GetInt(), row.wantIap);
        // No loop: once the reply (and any one upload it asked for) is handled, nothing is in flight.
        waitIdle();
        app_->runFor(1);
        EXPECT_FALSE(Myfb::single->Busy());
        app_.reset();
        celue_.reset();
    }
}

TEST_F(SaveSyncTest, TwentyFiveLevelsRestoreTheGuidesOfThatLevel) {
    seed("guides", 26, 0, 0);
    startApp("");
    LevelManager::SetLatestLevel(0, 3);
    signIn("guides");
    EXPECT_EQ(LevelManager::GetLatestLevel(0), 25);
    EXPECT_EQ(PrefKeys::huaciyd.GetInt(), 1);
    EXPECT_EQ(PrefKeys::hintyd.GetInt(), 1);
    EXPECT_EQ(PrefKeys::buykeyyd4_6.GetInt(), -1);
    EXPECT_FALSE(PrefKeys::mulhintLV.Exists() && PrefKeys::mulhintLV.GetInt() == 1);
}

TEST_F(SaveSyncTest, ABurstOfChangesEndsWithTheLastStateOnTheServer) {
    startApp("");
    signIn("burst");
    for (int coins = 1; coins <= 20; ++coins) {
        PrefKeys::Totalcoin.SetInt(coins);
        GameServices::current().saveSync->SynchronizeData("update");
    }
    waitIdle();
    waitIdle();
    // Another device signing in gets the last balance.
    app_.reset();
    celue_.reset();
    startApp("");
    PrefKeys::Totalcoin.SetInt(0);
    signIn("burst");
    EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), 0);  // equal levels: coins alone do not restore
    nlohmann::json probe{{"id", "burst"}, {"type", "login"}};
    httplib::Client client("127.0.0.1", server_->port());
    auto res = client.Get("/cgi-bin/WordServer/orvanta2.py?info=" + SaveCodec::Encode(probe.dump()));
    ASSERT_TRUE(res && res->status == 200);
    auto stored = nlohmann::json::parse(SaveCodec::Decode(res->body).value_or("{}"));
    EXPECT_EQ(stored.value("coins", -1), 20);
}

// The player's road through the shipped screens: the home's cloud-save button, the sign-in offer,
// the social login, the saved panel; then a second device signs in and gets the progress back.
TEST_F(SaveSyncTest, SignInFromTheHomeThenRestoreOnAnotherDevice) {
    struct Device {
        int english, coins;
    };
    for (auto [device, want] :
         {std::pair{Device{7, 300}, Device{7, 300}}, std::pair{Device{0, 20}, Device{7, 300}}}) {
        SCOPED_TRACE("device with level " + std::to_string(device.english));
        startApp("");
        LevelManager::SetLatestLevel(0, device.english);
        PrefKeys::Totalcoin.SetInt(device.coins);
        tanchuang::nowList.clear();
        app_->engine().scenes().LoadScene("Start2");
        app_->step();
        ASSERT_TRUE(app_->finishLoads());
        app_->runFor(2.5);
        auto tap = [&](engine::GameObject* object) {
            ASSERT_NE(object, nullptr);
            ASSERT_TRUE(object->activeInHierarchy()) << object->path();
            app_->tap(*HeadlessApp::screenCenterOf(*object));
            app_->runFor(0.8);
        };
        engine::Handle<engine::GameObject> fbBtn(app_->find("FbBtn"));
        tap(fbBtn.get());
        ASSERT_NE(tanchuang::nowPopup(), nullptr);
        tap(tanchuang::nowPopup()->gameObject().find("SaveView/Save"));
        ASSERT_TRUE(social().loginPending());
        EXPECT_EQ(social().lastPermissions, (std::vector<std::string>{"public_profile", "email"}));
        social().answerLogin({platform::LoginStatus::Success, "road", ""});
        waitIdle();
        waitIdle();
        app_->runFor(0.8);
        EXPECT_EQ(LevelManager::GetLatestLevel(0), want.english);
        EXPECT_EQ(PrefKeys::Totalcoin.GetInt(), want.coins);
        // The saved panel, and the cloud-save button gone now that the player is signed in.
        ASSERT_NE(tanchuang::nowPopup(), nullptr);
        EXPECT_EQ(FbSavepanl::type, 1);
        tap(tanchuang::nowPopup()->gameObject().find("SaveView/Save"));
        EXPECT_EQ(tanchuang::nowPopup(), nullptr);
        ASSERT_TRUE(fbBtn);
        EXPECT_FALSE(fbBtn->activeSelf());
        app_.reset();
        celue_.reset();
    }
}

}  // namespace
