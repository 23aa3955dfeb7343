/*
 * Starts the real development server as a child process and checks its replies over HTTP. The
 * fixture writes a configuration into a temporary folder and runs a server on it for each test,
 * while the promotion test needs other arguments and starts its own. Bodies are compared byte for
 * byte where the byte order mark matters and parsed as JSON where only the presence of a part
 * counts.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files/DataFolder.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::DevServerProcess;
// The UTF-8 byte order mark, three bytes long. The configuration file is written without it, and
// the server puts it in front of the normal reply.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kDocument = R"({"Update":{"NewAppID":"a"},"Strategies":{"Facebook_enable":1}})";

class DevServerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::writeFileAtomic(dir_ / "config.json", kDocument));
        server_ = std::make_unique<DevServerProcess>(
            std::vector<std::string>{"--config", (dir_ / "config.json").string(), "--slow-ms", "1500"});
        // A fatal failure in SetUp keeps the test body from running, so no test sends requests to
        // port 0.
        ASSERT_GT(server_->port(), 0);
    }

    // The 5 seconds leave room for the slow mode's 1.5 seconds. The result is empty when no reply
    // came, so callers check it before they read the status.
    httplib::Result get(const std::string& path) {
        httplib::Client client("127.0.0.1", server_->port());
        client.set_read_timeout(5, 0);
        return client.Get(path.c_str());
    }

    // Declared before server_ and so destroyed after it: the server has ended by the time its
    // folder is removed.
    testing_support::TempDir dir_;
    std::unique_ptr<DevServerProcess> server_;
};

// Cuts off the first three bytes without looking at them, and substr throws when the body is
// shorter than that. Text that does not parse gives false instead of an exception, so the cases
// below pair each absent part with one that must be present.
bool hasPart(const std::string& body, const char* part) {
    auto json = nlohmann::json::parse(body.substr(kBom.size()), nullptr, false);
    return json.is_object() && json.contains(part);
}

TEST_F(DevServerTest, ServesTheConfigurationWithEachFaultMode) {
    struct Case {
        std::string mode;
        int status;
        std::function<bool(const std::string&)> body;
    };
    const std::vector<Case> cases{
        {"", 200, [](const std::string& b) { return b == kBom + kDocument; }},
        {"500", 500, [](const std::string&) { return true; }},
        {"empty", 200, [](const std::string& b) { return b.empty(); }},
        {"bom-only", 200, [](const std::string& b) { return b == kBom; }},
        {"not-json", 200,
         [](const std::string& b) {
             // The mark is removed before parsing, so the failure must come from the text behind
             // it.
             return b.starts_with(kBom) && nlohmann::json::parse(b.substr(3), nullptr, false).is_discarded();
         }},
        {"no-update", 200,
         [](const std::string& b) { return !hasPart(b, "Update") && hasPart(b, "Strategies"); }},
        {"no-strategies", 200,
         [](const std::string& b) { return hasPart(b, "Update") && !hasPart(b, "Strategies"); }},
        {"no-bom", 200, [](const std::string& b) { return b == kDocument; }},
    };
    // Mode "500" is asked for as "?fault=500" and as "/fault/500" before the path; the empty mode
    // gives the same plain path twice.
    for (const auto& c : cases) {
        // Both ways of choosing a mode give the same reply.
        for (const std::string& path :
             {"/WordServer/newquelt.json" + (c.mode.empty() ? "" : "?fault=" + c.mode),
              (c.mode.empty() ? "" : "/fault/" + c.mode) + "/WordServer/newquelt.json"}) {
            auto res = get(path);
            ASSERT_TRUE(res) << path;
            EXPECT_EQ(res->status, c.status) << path;
            EXPECT_TRUE(c.body(res->body)) << path << ": " << res->body;
        }
    }
    // An unknown mode is refused rather than ignored, so a misspelt one cannot pass for the normal
    // reply.
    auto unknown = get("/WordServer/newquelt.json?fault=bogus");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 400);
}

TEST_F(DevServerTest, SlowModeHoldsTheReplyAndStillAnswers) {
    auto start = std::chrono::steady_clock::now();
    auto res = get("/fault/slow/WordServer/newquelt.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, kBom + kDocument);
    // The server is told to wait 1500 ms; checking for 1400 leaves some room for inexact timers.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
}

TEST_F(DevServerTest, EditsOfTheFileAreServedAtOnce) {
    // The server has been running since SetUp, so a copy read at its start would still give
    // kDocument here.
    ASSERT_TRUE(engine::writeFileAtomic(dir_ / "config.json", kBom + "{}"));
    auto res = get("/WordServer/newquelt.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, kBom + "{}");  // a mark already there is not doubled
}

}  // namespace

TEST(DevServerPushTest, ServesThePromotionConfigurationAndPacksAndNothingBeside) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "Config");
    std::filesystem::create_directories(dir / "PushAsset");
    ASSERT_TRUE(engine::writeFileAtomic(dir / "Config" / "PushConfig.json", R"({"PushList": []})"));
    ASSERT_TRUE(engine::writeFileAtomic(dir / "PushAsset" / "com.some.app", "PK-pack"));
    // Lies in the folder given to the server but outside Config and PushAsset, one level above
    // both, which is where "..%2Fsecret" points.
    ASSERT_TRUE(engine::writeFileAtomic(dir / "secret", "not for the game"));
    DevServerProcess server({"--push-dir", dir.path().string()});
    ASSERT_GT(server.port(), 0);
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(5, 0);
    struct Case {
        std::string name;
        int status;
        std::string body;
    };
    const std::vector<Case> cases{
        {"PushConfig", 200, R"({"PushList": []})"},
        {"com.some.app", 200, "PK-pack"},
        {"com.other.app", 404, ""},
        {"..%2Fsecret", 0, ""},  // 0: refused one way or another
        {"..", 0, ""},
        {".hidden", 400, ""},
    };
    for (const auto& c : cases) {
        auto res = client.Get(("/WordServer/CrossPromote_Quil9R/" + c.name).c_str());
        ASSERT_TRUE(res) << c.name;
        // The 0 in the table is no HTTP status: for those names any status from 400 up will do.
        if (c.status) {
            EXPECT_EQ(res->status, c.status) << c.name;
        } else {
            EXPECT_GE(res->status, 400) << c.name;
        }
        // The empty bodies in the other rows are placeholders and are not compared.
        if (c.status == 200) {
            EXPECT_EQ(res->body, c.body) << c.name;
        }
    }
}
