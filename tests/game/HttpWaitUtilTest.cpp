/*
 * Drives one HTTP request at a time against a local server and checks the true or false answer
 * that the wait object gives its callback. The fixture runs the engine on a manual clock, so the
 * four-second limit is counted in frame time while the transfer itself needs real time. Tests
 * therefore use framesUntil to let the network get on with frame time standing still, and frames
 * to move towards the limit. The held route keeps its reply back until release, which lets a test
 * choose which side of the limit it lands on.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "game/core/util/HttpWaitUtil.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using kvUtil::HttpWaitUtil;
using namespace std::chrono_literals;

class HttpWaitUtilTest : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        auto& server_ = server.routes();
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server.addHeld("/held", "late");
        ASSERT_TRUE(server.start());

        engine::EngineOptions options;
        options.dataDir = dir_ / "data";
        options.clock = clock_;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }

    // The held reply is let go before the engine is destroyed, since a test may end with "/held"
    // still unanswered.
    void TearDown() override {
        server.release();
        engine_.reset();
    }

    std::shared_ptr<engine::HttpRequest> get(const char* path) {
        return engine_->http().get(server.url(path));
    }
    void release() { server.release(); }
    // Advances the clock before each frame, so frames(39, 0.1) adds 3.9 seconds without sleeping.
    void frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            clock_->advance(seconds);
            engine_->frame();
        }
    }
    // Frames without frame time until `condition` holds (real time is only a guard).
    template <class F>
    void framesUntil(F condition) {
        const auto guard = std::chrono::steady_clock::now() + 10s;
        while (!condition() && std::chrono::steady_clock::now() < guard) {
            engine_->frame();
            std::this_thread::sleep_for(1ms);
        }
    }

    testing_support::TempDir dir_;
    std::shared_ptr<engine::ManualFrameClock> clock_ = std::make_shared<engine::ManualFrameClock>();
    std::unique_ptr<engine::Engine> engine_;
    testing_support::LocalHttpServer server;
};

TEST_F(HttpWaitUtilTest, AReplyWithinTheTimeOutSucceedsOnce) {
    auto request = get("/held");
    std::vector<bool> results;
    auto wait = HttpWaitUtil::DoHttpRequest(*engine_, request, [&](bool ok) { results.push_back(ok); });
    // Waiting for the arrival costs no frame time, so the limit is still whole when the 39 frames
    // start.
    framesUntil([&] { return server.heldArrivals() == 1; });
    frames(39, 0.1);  // 3.9 seconds of frame time
    EXPECT_TRUE(results.empty());
    release();
    framesUntil([&] { return !results.empty(); });
    frames(5, 0.1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(wait->isDone());
    EXPECT_EQ(request->body(), "late");
    // The request's body can still be read above because the test holds its own pointer to it.
    EXPECT_EQ(wait->request(), nullptr);  // released
}

TEST_F(HttpWaitUtilTest, StillPendingAfterFourSecondsFailsAndTheLateReplyIsIgnored) {
    auto request = get("/held");
    std::vector<bool> results;
    auto wait = HttpWaitUtil::DoHttpRequest(*engine_, request, [&](bool ok) { results.push_back(ok); });
    framesUntil([&] { return server.heldArrivals() == 1; });
    frames(40, 0.1);
    EXPECT_TRUE(results.empty());  // not before 4 seconds have passed
    // Two more frames bring the total to 4.2 seconds, clear of rounding in the sum of forty 0.1
    // steps.
    frames(2, 0.1);
    EXPECT_EQ(results, std::vector<bool>{false});
    release();
    frames(20, 0.1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(request->state(), engine::HttpRequest::State::Failed);
}

TEST_F(HttpWaitUtilTest, AnHttpErrorOrAFailedTransferReportsFalse) {
    // A 404 is a completed transfer with a body, yet must report false; "/ok" takes the same path
    // and shows that true is possible.
    for (const char* path : {"/missing", "/ok"}) {
        std::optional<bool> result;
        auto wait = HttpWaitUtil::DoHttpRequest(*engine_, get(path), [&](bool ok) { result = ok; });
        framesUntil([&] { return result.has_value(); });
        EXPECT_EQ(result, std::string_view(path) == "/ok") << path;
    }
    std::optional<bool> refused;
    // Nothing is expected to listen on port 1, so the connection fails without an HTTP status.
    auto wait = HttpWaitUtil::DoHttpRequest(*engine_, engine_->http().get("http://127.0.0.1:1/x"),
                                            [&](bool ok) { refused = ok; });
    framesUntil([&] { return refused.has_value(); });
    EXPECT_EQ(refused, false);
}

TEST_F(HttpWaitUtilTest, DroppingTheWaitCancelsTheRequestWithoutAnAnswer) {
    auto request = get("/held");
    int calls = 0;
    auto wait = HttpWaitUtil::DoHttpRequest(*engine_, request, [&](bool) { ++calls; });
    frames(3, 0.1);
    wait.reset();
    EXPECT_EQ(request->state(), engine::HttpRequest::State::Failed);
    // Six seconds of frames go past the limit, so a time-out that outlived the wait would show up
    // in calls.
    frames(60, 0.1);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpWaitUtilTest, TheAnswerMayDropTheWaitItself) {
    std::unique_ptr<HttpWaitUtil> wait;
    bool answered = false;
    // The callback destroys the object that is calling it, so wait is declared first and captured
    // by reference.
    wait = HttpWaitUtil::DoHttpRequest(*engine_, get("/ok"), [&](bool) {
        answered = true;
        wait.reset();
    });
    framesUntil([&] { return answered; });
    EXPECT_EQ(wait, nullptr);
    frames(3, 0.1);
}

}  // namespace
