// The ad SDK client and the main-thread queue: work from many threads runs once each on the main
// thread in each producer's order; blocking questions answer in time or answer no, and never from
// another thread; the start-up wait always hands over, once; the ads are created once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ads/ConfigUtility.h"
#include "game/ads/MainThreadQueue.h"
#include "platform/ads/FakeMediationAds.h"

namespace {

using namespace std::chrono_literals;
using ConfigUtility::ConfigUtilityClient;
using platform::AdFormat;

// Waits in wall time for work on another thread.
template <class F>
bool eventually(F done, std::chrono::milliseconds limit = 10s) {
    // The steady clock does not jump when the system time is changed, so the limit holds. The
    // condition is tested before the deadline, so one that is already true returns true even with
    // a limit of zero.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(MainThreadQueue, FourProducersOfAThousandActionsEachRunOnceOnTheMainThreadInTheirOrder) {
    constexpr int kProducers = 4, kActions = 1000;
    ConfigUtility::AdHandler queue;
    const auto mainThread = std::this_thread::get_id();
    // Neither ran nor offMain has a lock. That works only because the actions run inside RunAll on
    // this thread; an action run on a producer's thread would be a data race as well as a failed
    // check.
    std::vector<std::vector<int>> ran(kProducers);
    int offMain = 0;
    std::atomic<int> started{0};
    std::vector<std::thread> producers;
    // p is copied into the thread's function because the loop moves on while the thread is
    // running, and a reference would read a later number or a dead variable. The posted actions
    // copy p and i for the same reason.
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&, p] {
            ++started;
            for (int i = 0; i < kActions; ++i)
                queue.ExecuteOnMainThread([&, p, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    ran[size_t(p)].push_back(i);
                });
        });
    size_t total = 0;
    // The loop ends once 4 x 1000 = 4000 actions have run. Emptying the queue while the producers
    // are still posting is the point: an action lost between the two sides would keep the loop
    // from ending.
    while (total < size_t(kProducers * kActions)) {
        queue.RunAll();  // the per-frame step, while the producers are still posting
        total = 0;
        for (auto& r : ran) total += r.size();
        std::this_thread::yield();
    }
    for (auto& t : producers) t.join();
    // Nothing can be posted after the joins, so this last pass would run any duplicate still
    // queued. It would then show up as a size above 1000.
    queue.RunAll();
    EXPECT_EQ(offMain, 0);
    for (int p = 0; p < kProducers; ++p) {
        ASSERT_EQ(ran[size_t(p)].size(), size_t(kActions)) << "producer " << p;
        // Finding i at place i proves order within one producer. How the four producers mix is
        // left open.
        for (int i = 0; i < kActions; ++i) ASSERT_EQ(ran[size_t(p)][size_t(i)], i) << "producer " << p;
    }
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(MainThreadQueue, ActionsPostedWhileEmptyingRunInTheSameStepAndAThrowingOneStopsNothing) {
    ConfigUtility::AdHandler queue;
    std::vector<std::string> ran;
    // The inner action joins the back of the queue, behind the two posted below, so it comes last
    // in the expected list. It still runs in the same RunAll, which therefore goes on until the
    // queue is empty and not just through what it found at the start.
    queue.ExecuteOnMainThread([&] {
        ran.push_back("first");
        queue.ExecuteOnMainThread([&] { ran.push_back("posted meanwhile"); });
    });
    queue.ExecuteOnMainThread([] { throw std::runtime_error("broken handler"); });
    queue.ExecuteOnMainThread([&] { ran.push_back("after the throw"); });
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after the throw", "posted meanwhile"}));
}

TEST(LocalAdConfig, IsTheCompactJsonTheSdkExpects) {
    // This compares text, not parsed JSON, so the key order and the absence of spaces count too.
    // The adjacent raw strings join into one line.
    EXPECT_EQ(ConfigUtility::LocalAdConfig("b1", "i2", "r3"),
              R"({"ad":{"_config":[{"type":"mediation","network":"admob"}],)"
              R"("banner":{"type":"priority","ad":[{"type":"google","id":"b1"}]},)"
              R"("inter":{"type":"priority","ad":[{"type":"google","id":"i2"}]},)"
              R"("_rewarded":{"type":"google","id":"r3"}}})");
}

class ConfigUtilityClientTest : public ::testing::Test {
protected:
    ConfigUtilityClient::Settings settings() const {
        ConfigUtilityClient::Settings s;
        // The wait is kept short because the busy-thread test sits through all of it before it
        // gets its no.
        s.answerWait = 200ms;
        return s;
    }
    // The SDK is a member while each client is local to a test body, so the client, which works on
    // it, is destroyed first.
    platform::FakeMediationAds sdk;
};

TEST_F(ConfigUtilityClientTest, TenThousandBlockingQuestionsAreAnsweredWithoutAHang) {
    ConfigUtilityClient client(sdk, settings());
    for (int i = 0; i < 10000; ++i) {
        // The state follows the pattern yes, no, no, so question 3 expects yes straight after the
        // no of question 2. An answer left over from the question before would be caught at such a
        // change.
        const bool loaded = i % 3 == 0;
        if (loaded)
            sdk.script.fireLoaded(AdFormat::RewardedVideo);
        else
            sdk.script.fireLoadFailed(AdFormat::RewardedVideo);
        ASSERT_EQ(client.IsRewardLoaded(), loaded) << "question " << i;
    }
}

TEST_F(ConfigUtilityClientTest, AUiThreadThatDoesNotAnswerInTimeCountsAsNoAndItsLateAnswerIsHarmless) {
    ConfigUtilityClient client(sdk, settings());
    sdk.script.fireLoaded(AdFormat::RewardedVideo);
    std::promise<void> release;
    // A shared future can be copied, so the posted task keeps its own handle to the release signal
    // and does not depend on this function's variables.
    std::shared_future<void> released = release.get_future().share();
    client.PostToUiThread([released] { released.wait(); });  // the UI thread is busy
    EXPECT_FALSE(client.IsRewardLoaded());
    // The UI thread reaches the first question only now, after its asker has given up. What it
    // writes the answer to must therefore outlive the call that asked.
    release.set_value();
    EXPECT_TRUE(client.IsRewardLoaded());  // the next question gets its own answer
}

TEST_F(ConfigUtilityClientTest, OnlyTheMainThreadAsks) {
    ConfigUtilityClient client(sdk, settings());
    sdk.script.fireLoaded(AdFormat::RewardedVideo);
    // It starts as true, so a false afterwards can only have come from the call. The join makes
    // the plain bool readable here.
    bool answer = true;
    std::thread([&] { answer = client.IsRewardLoaded(); }).join();
    EXPECT_FALSE(answer);
    EXPECT_TRUE(client.IsRewardLoaded());
}

TEST_F(ConfigUtilityClientTest, HandsTheLocalConfigurationToTheSdkAndTheListenerRaisesEachFormatsEvents) {
    ConfigUtilityClient client(sdk, settings());
    client.initialize([] {});
    EXPECT_EQ(sdk.localConfig, client.localConfig());
    EXPECT_EQ(nlohmann::json::parse(sdk.localConfig)["ad"]["_rewarded"]["id"], "orvanta-reward");
    std::vector<std::string> heard;
    std::mutex m;
    auto note = [&](std::string what) {
        // The handlers run on the thread that fires the events, so writing to the list takes the
        // lock. The comparison reads it without one, after that thread has been joined.
        std::lock_guard lock(m);
        heard.push_back(what);
    };
    // The subscriptions are declared after the list, the mutex and note, so they are destroyed
    // first and no handler can outlive what it refers to.
    engine::Subscription a(client.rewardListener.OnFinishWithReward, [&] { note("reward"); });
    engine::Subscription b(client.rewardListener.OnDismiss, [&] { note("reward closed"); });
    engine::Subscription c(client.interadListener.OnShow, [&] { note("inter shown"); });
    std::thread([&] {
        sdk.script.fireShown(AdFormat::Interstitial);
        sdk.script.fireRewarded(AdFormat::RewardedVideo);
        sdk.script.fireClosed(AdFormat::RewardedVideo);
    }).join();
    EXPECT_EQ(heard, (std::vector<std::string>{"inter shown", "reward", "reward closed"}));
    // A scene object's handler goes with the object.
    c.reset();
    sdk.script.fireShown(AdFormat::Interstitial);
    EXPECT_EQ(heard.size(), 3u);
}

// A mediation SDK that counts how often the ad creation looks at it.
struct CountingSdk : platform::FakeMediationAds {
    // Atomic because the ads are created on the UI thread while the test reads from its own, and
    // mutable because the query that counts is const.
    mutable std::atomic<int> creations{0};
    bool mediationReady = true;
    bool isInitialized() const override {
        ++creations;
        return mediationReady;
    }
};

TEST(ConfigUtilityClientStartUp, TheCallbackRunsOnceWhenTheAdsAreCreatedAndTheMediationIsReady) {
    CountingSdk sdk;
    ConfigUtilityClient client(sdk, {});
    int callbacks = 0;
    client.initialize([&] { ++callbacks; });
    // No time has passed yet, so even a zero time-out has not been exceeded and nothing may be
    // handed over.
    client.Step(0);
    EXPECT_EQ(callbacks, 0);
    client.Step(1.0 / 60);  // past the zero time-out: the ads are created on the UI thread
    ASSERT_TRUE(eventually([&] { return client.adCreatingFinished(); }));
    // The creation ends on the UI thread, but the callback is made from Step. One more frame is
    // needed after the wait, and the counter can be a plain int.
    client.Step(1.0 / 60);
    EXPECT_EQ(callbacks, 1);
    // 600 frames of a sixtieth are 10 seconds, longer than the 3 and 6 second time-outs of the
    // next test, so a time-out that comes after a finished start must not call back again.
    for (int i = 0; i < 600; ++i) client.Step(1.0 / 60);
    EXPECT_EQ(callbacks, 1);
}

TEST(ConfigUtilityClientStartUp, AMediationThatNeverReportsReadyStillHandsOverAtTheFinalTimeOut) {
    struct Case {
        bool updatePending;
        double handOverAfter;
    };
    for (Case c : {Case{false, 3.0}, Case{true, 6.0}}) {
        SCOPED_TRACE(c.updatePending ? "configuration update pending" : "no update pending");
        CountingSdk sdk;
        sdk.mediationReady = false;
        ConfigUtilityClient::Settings s;
        s.configUpdatePending = c.updatePending;
        ConfigUtilityClient client(sdk, s);
        int callbacks = 0;
        client.initialize([&] { ++callbacks; });
        double t = 0;
        while (t < c.handOverAfter - 0.1) {
            client.Step(0.05);
            // t mirrors the time given to the client. The loop stops at about 2.9 or 5.9 seconds,
            // just short of the hand-over, and the 0.2 step after it crosses the limit. The wait
            // for the creation applies from the first frame without an update, but only past 3
            // seconds with one pending.
            t += 0.05;
            // Let the creation end on the UI thread before the next frame.
            if (t > c.handOverAfter - 3.0) eventually([&] { return client.adCreatingFinished(); });
        }
        EXPECT_EQ(callbacks, 0) << "at " << t;
        client.Step(0.2);
        EXPECT_EQ(callbacks, 1);
    }
}

TEST(ConfigUtilityClientStartUp, TheAdsAreCreatedOnceWhateverCallsTheCreationAndFromWhere) {
    CountingSdk sdk;
    ConfigUtilityClient client(sdk, {});
    client.initialize([] {});
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i) callers.emplace_back([&] { client.initialAdManager(); });
    for (auto& t : callers) t.join();
    client.Step(1.0);  // the time-out asks as well
    ASSERT_TRUE(eventually([&] { return client.adCreatingFinished(); }));
    // Eight threads and the time-out in Step all ask for the creation, nine requests in all, and
    // just one may get through to the SDK.
    EXPECT_EQ(sdk.creations.load(), 1);
}

}  // namespace
