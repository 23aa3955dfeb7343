// Gift codes against a real server on 127.0.0.1: the development server with a table of replies,
// and an in-process server whose reply is held back for the timing cases.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/state/PrefKeys.h"
#include "game/meta/rewards/GiftCodePanel.h"
#include "game/meta/rewards/GiftCodeReply.h"
#include "game/meta/rewards/GiftCoinPanel.h"
#include "game/meta/rewards/NetworkDisconnect.h"
#include "platform/device/FakeDevice.h"
#include "tests/game/meta/MetaPanelsFixture.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace meta_testing {
namespace {

using namespace std::chrono_literals;

class GiftCodeTest : public MetaPanelsTest {
protected:
    // Keeps a proxy set in the environment from catching requests meant for the local server.
    GiftCodeTest() { ::setenv("no_proxy", "127.0.0.1", 1); }

    void useServer(const std::string& url) { app->engine().settings().set("server.contentHost", url); }

    GiftCodePanel* openPanel() {
        GiftCodePanel::Open();
        settle();
        return top<GiftCodePanel>();
    }
    // Needs the gift code panel on top, since the result of `top` is used unchecked.
    void type(const std::string& code) { top<GiftCodePanel>()->CodeInputField->setText(code); }

    // Frames with the clock standing until the panel's request has ended (wall time).
    bool waitForReply(GiftCodePanel& panel) {
        // The panel may be destroyed during a step, for example when a good code replaces it. The
        // handle then turns false, where the plain reference would dangle.
        engine::Handle<GiftCodePanel> alive(&panel);
        const auto guard = std::chrono::steady_clock::now() + 10s;
        while (alive && alive->waiting() && std::chrono::steady_clock::now() < guard) {
            // The frame advances no game time, and the short sleep gives the network real time to
            // answer.
            app->step(1, 0);
            std::this_thread::sleep_for(1ms);
        }
        // A panel that has gone counts as answered; false means the ten seconds ran out with the
        // request still pending.
        return !alive || !alive->waiting();
    }

    std::string message() const {
        auto* panel = top<GiftCodePanel>();
        return panel && panel->codeWordText ? panel->codeWordText->text : "(no panel)";
    }
    void closeAll() {
        // The limit of four rounds ends the loop even if a popup refuses to close.
        for (int i = 0; i < 4 && tanchuang::nowPopup(); ++i) {
            app->runFor(0.6);
            app->back();
            settle();
        }
    }
};

TEST(GiftCodeReply, ReadsTheCountOrRejectsTheCode) {
    // Unescaped, the "&" would end the value and start another parameter, and the server would see
    // only the part before it.
    EXPECT_EQ(GiftCodeReply::Url("http://h/", "a b&c"),
              "http://h/cgi-bin/WordServer/giftcode.py?code=a%20b%26c");
    EXPECT_EQ(GiftCodeReply::Url("", "x"), "");
    EXPECT_EQ(GiftCodeReply::Coins(""), std::nullopt);
    // 100000 is the largest accepted count; one more is rejected outright, not cut down to the
    // limit.
    EXPECT_EQ(GiftCodeReply::Coins("OK:100000L"), 100000);
    EXPECT_EQ(GiftCodeReply::Coins("OK:100001L"), std::nullopt);
    EXPECT_EQ(GiftCodeReply::Coins("OK:12aL"), std::nullopt);
}

TEST_F(GiftCodeTest, EveryReplyOfTheTableGrantsItsCoinsOrShowsWrongCode) {
    struct Row {
        const char* reply;
        int coins;  // 0: a wrong code
    };
    // The "OK:" in front is optional, and blanks and a trailing line break are tolerated, but the
    // "L" after the number is required. Zero, negative and oversized counts are wrong codes;
    // 3000000000 doesn't fit a 32-bit int, so it must be refused before it could wrap.
    const Row rows[] = {
        {"OK:500L", 500},      {"500L", 500}, {"OK: 500 L", 500}, {"OK:500L\r\n", 500},
        {"OK:500", 0},         {"500", 0},    {"ERROR", 0},       {"L", 0},
        {"OK:3000000000L", 0}, {"OK:0L", 0},  {"OK:-5L", 0},
    };
    testing_support::TempDir dir;
    nlohmann::json codes = nlohmann::json::object();
    // Each reply gets a code of its own, so typing CODE3 makes the server send the reply of row 3.
    for (size_t i = 0; i < std::size(rows); ++i) codes["CODE" + std::to_string(i)] = rows[i].reply;
    std::ofstream(dir / "codes.json") << codes.dump();
    testing_support::DevServerProcess server({"--gift-codes", (dir / "codes.json").string()});
    ASSERT_GT(server.port(), 0);
    useServer(server.url());

    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(std::string("reply ") + nlohmann::json(row.reply).dump());
        // The balance carries over from row to row, so each row is measured against its own start.
        const int before = coins();
        GiftCodePanel* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        type("CODE" + std::to_string(i));
        // The second tap comes a frame after the first and must not lead to a second payment.
        tapInTop("Confirm", 2);
        ASSERT_TRUE(waitForReply(*panel));
        settle();
        if (row.coins == 0) {
            // Looks the panel up again instead of using the earlier pointer. After a wrong code it
            // must stay open with its controls working and the typed text kept, so the player can
            // correct it.
            ASSERT_NE(top<GiftCodePanel>(), nullptr);
            EXPECT_EQ(message(), "Wrong Code");
            EXPECT_TRUE(top<GiftCodePanel>()->CodeInputField->interactable);
            EXPECT_TRUE(top<GiftCodePanel>()->confirmBtn->interactable);
            EXPECT_EQ(top<GiftCodePanel>()->CodeInputField->text(), "CODE" + std::to_string(i));
            EXPECT_EQ(coins(), before);
        } else {
            ASSERT_NE(top<GiftCoinPanel>(), nullptr);
            app->runFor(1.2);
            EXPECT_EQ(coins(), before + row.coins);
            EXPECT_EQ(PrefKeys::hsales.GetInt(), 1);
        }
        closeAll();
        EXPECT_EQ(coins(), before + row.coins) << "paid again on closing";
    }
}

TEST_F(GiftCodeTest, ConfirmIsOffWhileWaitingAndALateReplyIsDropped) {
    testing_support::LocalHttpServer server;
    // The handler runs on the server's thread while the test reads the list on its own, so both
    // sides take the lock.
    std::mutex mutex;
    std::vector<std::string> received;
    server.routes().Get("/cgi-bin/WordServer/giftcode.py",
                        [&](const httplib::Request& req, httplib::Response& res) {
                            {
                                std::lock_guard lock(mutex);
                                received.push_back(req.get_param_value("code"));
                            }
                            res.set_content("OK:500L", "text/plain");
                        });
    // The reply to this path is held back until `release`, which lets the test act while the
    // request is pending.
    server.addHeld("/held/cgi-bin/WordServer/giftcode.py", "OK:700L");
    ASSERT_TRUE(server.start());

    // A code with blanks and "&" reaches the server as one value.
    useServer(server.url(""));
    GiftCodePanel* panel = openPanel();
    type("two words & more");
    tapInTop("Confirm");
    ASSERT_TRUE(waitForReply(*panel));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(received, std::vector<std::string>{"two words & more"});
    }
    closeAll();

    useServer(server.url("/held"));
    const int before = coins();
    panel = openPanel();
    type("LATE");
    tapInTop("Confirm");
    const auto guard = std::chrono::steady_clock::now() + 10s;
    // Waits until the request has reached the server; closing the panel sooner could mean that
    // nothing was sent, and the late reply would go untested.
    while (server.heldArrivals() == 0 && std::chrono::steady_clock::now() < guard) {
        app->step(1, 0);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(server.heldArrivals(), 1);
    EXPECT_FALSE(panel->confirmBtn->interactable);
    // With the button off, two more taps must leave the server with the single request.
    tapInTop("Confirm", 2);
    EXPECT_EQ(server.heldArrivals(), 1);

    tapInTop("Close");
    settle();
    EXPECT_EQ(top<GiftCodePanel>(), nullptr);
    server.release();
    // Gives the released reply at least 200 ms of real time to arrive. The 1.5 s of game time
    // afterwards would be enough for a gift panel to open and pay if the reply were still acted
    // on.
    for (int i = 0; i < 200; ++i) {
        app->step(1, 0);
        std::this_thread::sleep_for(1ms);
    }
    app->runFor(1.5);
    EXPECT_EQ(top<GiftCoinPanel>(), nullptr);
    EXPECT_EQ(coins(), before);
}

TEST_F(GiftCodeTest, WithoutANetworkNothingIsSentAndTheNoNetworkPanelOpens) {
    testing_support::LocalHttpServer server;
    // The held route serves as a counter here: a request that got through would show in
    // `heldArrivals`.
    server.addHeld("/cgi-bin/WordServer/giftcode.py", "OK:500L");
    ASSERT_TRUE(server.start());
    useServer(server.url(""));
    // The server is up and reachable, so only the device's own report of being offline can stop
    // the request.
    static_cast<platform::FakeDevice&>(*app->services().device).info.online = false;
    openPanel();
    type("ANY");
    tapInTop("Confirm");
    settle();
    EXPECT_NE(top<NetworkDisconnect>(), nullptr);
    tapInTop("Ok");
    settle();
    EXPECT_EQ(tanchuang::nowPopup(), nullptr);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(server.heldArrivals(), 0);
}

TEST_F(GiftCodeTest, TheGiftPanelPaysOnceAndOnlyClosesAfterTheCoinsFlew) {
    const int before = coins();
    GiftCoinPanel::Open(300);
    // Three frames are enough for the panel to exist but too few for the coins to fly, so the taps
    // that follow come too early and must be ignored.
    app->step(3);
    ASSERT_NE(top<GiftCoinPanel>(), nullptr);
    tapInTop("Close", 2);
    EXPECT_NE(top<GiftCoinPanel>(), nullptr) << "closed before the coins flew";
    app->runFor(1.0);
    EXPECT_EQ(coins(), before + 300);
    tapInTop("Close", 2);
    settle();
    EXPECT_EQ(top<GiftCoinPanel>(), nullptr);
    EXPECT_EQ(coins(), before + 300);
}

}  // namespace
}  // namespace meta_testing
