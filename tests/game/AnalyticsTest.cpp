// Analytics and attribution over the platform's fakes: the level buckets and milestones, the
// days played, the events that wait for the service's dependency check, the connectivity events
// and the attribution milestones of new and old players.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/analytics/AnalyticeManager.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/FakeAttribution.h"
#include "tests/game/ConfigFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace {

using game_testing::ConfigFixture;
using platform::RecordedEvent;

class AnalyticsTest : public ConfigFixture {
protected:
    // The language is static state that outlasts a test, and the level test below leaves it at 16,
    // so each test starts from 0, whose events carry "en".
    AnalyticsTest() { ShareClass::languageNow(0); }

    // The cast is unchecked and relies on the fixture having put the fakes into services.
    platform::FakeAnalytics& service() { return static_cast<platform::FakeAnalytics&>(*services.analytics); }
    platform::FakeAttribution& attribution() {
        return static_cast<platform::FakeAttribution&>(*services.attribution);
    }
    // A manager whose service is ready.
    AnalyticeManager& ready() {
        // Until this answer arrives the manager holds events back instead of sending them.
        service().answerDependencyCheck(true);
        return manager;
    }
    // Empties the fake's list as it reads it, so each check sees just the events since the last
    // one.
    std::vector<RecordedEvent> takeEvents() { return std::exchange(service().events, {}); }

    // Frames until `done`, with wall time for the network, at most 10 s.
    bool framesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Built after the base class, whose services and engine it is given, and destroyed before
    // them.
    AnalyticeManager manager{services, eng.get()};
};

TEST_F(AnalyticsTest, LevelPassedCarriesItsBucketAndMilestones) {
    struct Case {
        int language, level;
        std::vector<RecordedEvent> events;
    };
    // The bucket is the level divided by 95, rounded down: 94 gives group0, 95 and 189 give
    // group1, 190 gives group2 and 1000 gives group10. The language picks the suffix, and a
    // milestone such as 5 adds a second event under its own name.
    const Case cases[] = {
        {0, 0, {{"LevelPassed_en", {{"group0", "0"}}}}},
        {0, 4, {{"LevelPassed_en", {{"group0", "4"}}}}},
        {0, 5, {{"LevelPassed_en", {{"group0", "5"}}}, {"EN_PassedLevel5", {{"Passed", "Yes"}}}}},
        {0, 94, {{"LevelPassed_en", {{"group0", "94"}}}}},
        {0, 95, {{"LevelPassed_en", {{"group1", "95"}}}}},
        {0, 189, {{"LevelPassed_en", {{"group1", "189"}}}}},
        {0, 190, {{"LevelPassed_en", {{"group2", "190"}}}}},
        {1, 1000, {{"LevelPassed_de", {{"group10", "1000"}}}, {"DE_PassedLevel1000", {{"Passed", "Yes"}}}}},
        {16, 3, {{"LevelPassed_jp", {{"group0", "3"}}}, {"JP_PassedLevel3", {{"Passed", "Yes"}}}}},
    };
    ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ShareClass::languageNow(c.language);
        manager.LogLevelPassed(c.level);
        EXPECT_EQ(takeEvents(), c.events);
    }
    // Ad events use the same buckets but carry no language.
    manager.LogVideoAdsByLevel(95);
    manager.LogFullAdsByLevel(94);
    manager.LogFullAdsIsReady(false);
    manager.LogFullAdsIsReadyAfterFirstShow(true);
    manager.LogPurchaseCount(3);
    EXPECT_EQ(takeEvents(), (std::vector<RecordedEvent>{{"VideoAdsByLevel", {{"group1", "95"}}},
                                                        {"FullAdsByLevel", {{"group0", "94"}}},
                                                        {"FullAdsIsReady", {{"state", "no"}}},
                                                        {"FullAdsIsReadyAfterFirstShow", {{"state", "yes"}}},
                                                        {"IAP", {{"iap", "3"}}}}));
}

TEST_F(AnalyticsTest, DaysPlayedAreCountedAndReportedAtTheirMilestones) {
    ready();
    // The first new day after installing: the count was absent, so 1.
    manager.LogPlayerLoginDays();
    EXPECT_EQ(takeEvents(), (std::vector<RecordedEvent>{{"EN_Played2Days", {{"Login", "Yes"}}}}));
    EXPECT_EQ(PrefKeys::PlayerLoginDaysCount_KEY.GetInt(), 2);
    // The count is raised first and the milestone judged by the new value, so a stored 5 becomes 6
    // in silence and a stored 89 reports 90.
    PrefKeys::PlayerLoginDaysCount_KEY.SetInt(5);
    manager.LogPlayerLoginDays();
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(PrefKeys::PlayerLoginDaysCount_KEY.GetInt(), 6);
    PrefKeys::PlayerLoginDaysCount_KEY.SetInt(89);
    manager.LogPlayerLoginDays();
    EXPECT_EQ(takeEvents(), (std::vector<RecordedEvent>{{"EN_Played90Days", {{"Login", "Yes"}}}}));
}

TEST_F(AnalyticsTest, EventsBeforeTheServiceIsReadyWaitAndGoOutInOrder) {
    ASSERT_TRUE(service().dependencyCheckPending());
    manager.LogEvent("NetworkConnect", "state", "on");
    manager.LogEvent("PageLoading");
    EXPECT_FALSE(manager.firebase.inited());
    EXPECT_TRUE(service().events.empty());
    EXPECT_EQ(manager.firebase.PendingCount(), 2u);

    // The check answers from the service's own thread; the next frame sends what waited.
    std::thread([&] { service().answerDependencyCheck(true); }).join();
    // The answer alone makes the service ready; the held events go out in the next frame, ahead of
    // PageHome, which is logged after it.
    EXPECT_TRUE(manager.firebase.inited());
    frame();
    manager.LogEvent("PageHome");
    EXPECT_EQ(takeEvents(),
              (std::vector<RecordedEvent>{
                  {"NetworkConnect", {{"state", "on"}}}, {"PageLoading", {}}, {"PageHome", {}}}));
    EXPECT_EQ(manager.firebase.PendingCount(), 0u);
}

// A failed check settles the matter: the held event is discarded rather than kept for another try,
// and a later one is not queued.
TEST_F(AnalyticsTest, AFailedCheckDropsEveryEventOfTheRun) {
    testing_support::LogCapture log;
    manager.LogEvent("PageLoading");
    service().answerDependencyCheck(false);
    frame();
    manager.LogEvent("PageHome");
    EXPECT_TRUE(service().events.empty());
    EXPECT_EQ(manager.firebase.PendingCount(), 0u);
    EXPECT_TRUE(log.contains("Could not resolve all Firebase dependencies: unavailable"));
}

TEST_F(AnalyticsTest, TheWaitingRoomKeepsTheNewestEvents) {
    const size_t extra = 3;
    // With three events too many, E0 to E2 are pushed out, so the first one sent is E3.
    for (size_t i = 0; i < FireBaseLogManger::kMaxPending + extra; ++i)
        manager.LogEvent("E" + std::to_string(i));
    ready();
    frame();
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), FireBaseLogManger::kMaxPending);
    EXPECT_EQ(events.front().name, "E" + std::to_string(extra));
    EXPECT_EQ(events.back().name, "E" + std::to_string(FireBaseLogManger::kMaxPending + extra - 1));
}

TEST_F(AnalyticsTest, ConnectivityEvents) {
    ready();
    struct Case {
        bool phone, online;
        const char* state;
    };
    // "on" needs both a phone platform and a connection; a device that is online but no phone
    // still reports "off".
    for (const Case& c : {Case{true, true, "on"}, Case{true, false, "off"}, Case{false, true, "off"}}) {
        fakeDevice().info.phonePlatform = c.phone;
        fakeDevice().info.online = c.online;
        manager.NetworkConnect();
        EXPECT_EQ(takeEvents(), (std::vector<RecordedEvent>{{"NetworkConnect", {{"state", c.state}}}}));
    }

    // A local server keeps the probe off the real network, and no_proxy keeps a proxy set in the
    // environment from taking the loopback requests.
    testing_support::LocalHttpServer page;
    page.routes().Get("/probe", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    ::setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(page.start());
    struct Probe {
        std::string page;
        const char* state;
    };
    // A page that answers with success counts as "on"; a missing page and a port where nothing is
    // expected to listen count as "off".
    for (const Probe& p : {Probe{page.url("/probe"), "on"}, Probe{page.url("/missing"), "off"},
                           Probe{"http://127.0.0.1:9/", "off"}, Probe{"", "off"}}) {
        SCOPED_TRACE(p.page);
        eng->settings().set(std::string(FlurryNetwork::kProbePageSetting), p.page);
        manager.PingGoogle();
        // The probe's answer comes over the network some frames later, so the test runs frames
        // until the event shows up.
        ASSERT_TRUE(framesUntil([&] { return !service().events.empty(); }));
        EXPECT_EQ(takeEvents(), (std::vector<RecordedEvent>{{"NetworkUseable", {{"state", p.state}}}}));
    }
}

TEST_F(AnalyticsTest, AttributionMilestonesOfNewAndOldPlayers) {
    struct Case {
        const char* name;
        bool isNewUser;
        // No value means that the key does not exist, which is tested apart from a stored 0
        // although neither leads to reports for an old player.
        std::optional<int> storedFlag;
        int flagAfter;
        std::vector<std::string> tokens;  // for the levels 0, 1, 3, 15, 750
    };
    const Case cases[] = {
        {"new player", true, {}, 1, {"c9g5rw", "q4m7ka", "t6p4ja"}},
        {"old player without the key", false, {}, 0, {}},
        {"old player who first started this release", false, 1, 1, {"c9g5rw", "q4m7ka", "t6p4ja"}},
        {"old player from before", false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves all the cases, so the stored values are wiped and InitAttribution
        // must load its counters afresh: the third case expects 5 wins again, not 10.
        prefs->DeleteAll();
        attribution().events.clear();
        if (c.storedFlag) PrefKeys::AdjustUser_KEY_en.SetInt(*c.storedFlag);
        manager.InitAttribution(c.isNewUser);
        EXPECT_EQ(PrefKeys::AdjustUser_KEY_en.GetInt(), c.flagAfter);
        // Five wins are counted but at most three tokens are sent, since not every win is a
        // milestone.
        for (int level : {0, 1, 3, 15, 750}) manager.AttributionWinCount(level);
        manager.AttributionAdShown();
        std::vector<std::string> tokens;
        for (const auto& e : attribution().events) tokens.push_back(e.name);
        EXPECT_EQ(tokens, c.tokens);
        // A player whose flag is 0 is not counted at all: the counters stay at 0 and the ad key is
        // not even created.
        const bool reports = c.flagAfter == 1;
        EXPECT_EQ(manager.adjust.LevelCompleteCount(), reports ? 5 : 0);
        EXPECT_EQ(manager.adjust.ShowAdCount(), reports ? 1 : 0);
        EXPECT_EQ(PrefKeys::ShowAdCount_KEY_en.Exists(), reports);
        EXPECT_EQ(PrefKeys::LevelCompleteCount_KEY_en.GetInt(), reports ? 5 : 0);
    }
    // The counters carry over to the next start.
    manager.InitAttribution(true);
    manager.AttributionWinCount(2);
    // A second manager over the same stored values stands for a restart. It finds the flag that
    // InitAttribution(true) wrote and the one win counted since, although the player is no longer
    // new.
    AnalyticeManager next(services, eng.get());
    next.InitAttribution(false);
    EXPECT_EQ(next.adjust.LevelCompleteCount(), 1);
}

TEST_F(AnalyticsTest, AMilestoneWithoutItsTokenIsLoggedNotSent) {
    testing_support::LogCapture log;
    eng->settings().set("attribution.tokens.1", "");
    manager.InitAttribution(true);
    manager.AttributionWinCount(1);
    EXPECT_TRUE(attribution().events.empty());
    EXPECT_TRUE(log.contains("no token set for the level milestone 1"));
}

}  // namespace
