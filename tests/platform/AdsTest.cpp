/*
 * Checks the ad simulators, the hand-driven fakes and the screen relay through the calls a
 * listener hears. The simulators answer on a thread of their own, so a test asks for something,
 * waits until the shared listener holds a given number of calls, and then compares the whole list
 * in order. The fakes answer only when a test fires an event. A held screen stands in for the
 * player: it keeps the close callback of a presented ad until the test calls it.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/ads/FakeMediationAds.h"
#include "platform/ads/FakeMobileAds.h"
#include "platform/ads/MediationAdsSimulator.h"
#include "platform/ads/MobileAdsSimulator.h"

namespace {
using namespace std::chrono_literals;
using platform::AdFormat;

// Writes down every call and the thread it came on; tests wait for a number of calls.
class RecordingListener : public platform::AdListener {
public:
    void onAdLoaded(AdFormat f) override { add("loaded", f); }
    void onAdLoadFailed(AdFormat f, const std::string& error) override { add("failed:" + error, f); }
    void onAdShown(AdFormat f) override { add("shown", f); }
    void onAdRewarded(AdFormat f) override { add("rewarded", f); }
    void onAdClosed(AdFormat f) override { add("closed", f); }

    // Waits for a total since the listener was made, not for that many new calls. After ten
    // seconds it gives up and returns what there is, so a timeout shows only in what the caller
    // compares.
    std::vector<std::string> waitFor(size_t count) {
        std::unique_lock lock(mutex_);
        // The predicate is checked before sleeping too, so calls that came before the wait began
        // are counted and no wake-up is missed.
        changed_.wait_for(lock, 10s, [&] { return calls_.size() >= count; });
        return calls_;
    }
    std::vector<std::string> calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    // Runs on whichever thread delivers the event, hence the lock. Both lists grow under the same
    // lock, so entry i of one belongs to entry i of the other. A failed interstitial load with the
    // error "no fill" becomes "failed:no fill interstitial".
    void add(const std::string& what, AdFormat f) {
        std::lock_guard lock(mutex_);
        calls_.push_back(what + " " + std::string(platform::adFormatName(f)));
        threads_.push_back(std::this_thread::get_id());
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> calls_;
    std::vector<std::thread::id> threads_;
};

// One millisecond per load keeps the tests quick while answers still arrive asynchronously;
// settings not named here keep their defaults.
platform::AdSimulatorSettings fastAds(bool fill = true, bool reward = true) {
    platform::AdSimulatorSettings s;
    s.loadDelaySeconds = 0.001;
    s.fill = fill;
    s.reward = reward;
    return s;
}

TEST(AdSimulator, SettingsAreReadWithDefaults) {
    auto defaults = platform::AdSimulatorSettings::fromSettings(engine::Settings());
    EXPECT_DOUBLE_EQ(defaults.loadDelaySeconds, 1.0);
    EXPECT_TRUE(defaults.fill);
    EXPECT_TRUE(defaults.reward);
    // A negative delay is raised to 0 rather than refused, and the outcome "skip" turns the reward
    // off.
    auto set = platform::AdSimulatorSettings::fromSettings(engine::Settings(nlohmann::json::parse(
        R"({"ads": {"loadDelay": -3, "fill": false, "rewardOutcome": "skip", "bannerHeight": 90}})")));
    EXPECT_DOUBLE_EQ(set.loadDelaySeconds, 0.0);
    EXPECT_FALSE(set.fill);
    EXPECT_FALSE(set.reward);
    EXPECT_EQ(set.bannerHeight, 90);
}

TEST(AdSimulator, RewardedVideoLoadsShowsRewardsAndClosesOnItsOwnThread) {
    auto listener = std::make_shared<RecordingListener>();
    platform::MediationAdsSimulator ads(fastAds());
    ads.setListener(listener);
    // Nothing is loaded yet, so the show is refused and must leave no entry in the list compared
    // below.
    EXPECT_FALSE(ads.show(AdFormat::RewardedVideo));
    ads.load(AdFormat::RewardedVideo);
    ads.load(AdFormat::RewardedVideo);  // already loading: no second answer
    listener->waitFor(1);
    EXPECT_TRUE(ads.isLoaded(AdFormat::RewardedVideo));
    EXPECT_TRUE(ads.show(AdFormat::RewardedVideo));
    // Showing uses up the loaded ad at once, before its close is heard; another show would need
    // another load.
    EXPECT_FALSE(ads.isLoaded(AdFormat::RewardedVideo));
    EXPECT_EQ(listener->waitFor(4),
              (std::vector<std::string>{"loaded rewardedVideo", "shown rewardedVideo",
                                        "rewarded rewardedVideo", "closed rewardedVideo"}));
    for (auto thread : listener->threads()) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(AdSimulator, OutcomesFollowTheSettings) {
    auto listener = std::make_shared<RecordingListener>();
    {
        // Each simulator lives in its own block, so the first is gone before the second starts and
        // their calls cannot mix in the shared listener.
        platform::MediationAdsSimulator noFill(fastAds(false));
        noFill.setListener(listener);
        noFill.load(AdFormat::Interstitial);
        listener->waitFor(1);
        EXPECT_FALSE(noFill.isLoaded(AdFormat::Interstitial));
    }
    {
        platform::MobileAdsSimulator skipped(fastAds(true, false));
        skipped.setListener(listener);
        skipped.load(AdFormat::RewardedInterstitial, "unit");
        // The listener is shared, so the counts run on: one failure plus this load makes 2, shown
        // and closed make 4, and the two refused loads make 6.
        listener->waitFor(2);
        EXPECT_TRUE(skipped.show(AdFormat::RewardedInterstitial));
        listener->waitFor(4);
        // A missing unit id and an unsupported format are both reported through the listener as
        // failed loads, in the order they were asked for.
        skipped.load(AdFormat::AppOpen, "");
        skipped.load(AdFormat::Interstitial, "unit");
        listener->waitFor(6);
    }
    EXPECT_EQ(listener->calls(),
              (std::vector<std::string>{"failed:no fill interstitial", "loaded rewardedInterstitial",
                                        "shown rewardedInterstitial", "closed rewardedInterstitial",
                                        "failed:no ad unit id appOpen",
                                        "failed:not a mobile-ads format interstitial"}));
}

TEST(AdSimulator, BannerHasHeightOnlyWhileShownAndLoaded) {
    auto listener = std::make_shared<RecordingListener>();
    auto settings = fastAds();
    settings.bannerHeight = 120;
    platform::MediationAdsSimulator ads(settings);
    ads.setListener(listener);
    EXPECT_EQ(ads.bannerHeight(), 0);
    // No load is called for here: showing the banner starts one itself, and the height stays 0
    // until it is answered.
    ads.showBanner();
    listener->waitFor(1);
    EXPECT_EQ(ads.bannerHeight(), 120);
    ads.hideBanner();
    EXPECT_EQ(ads.bannerHeight(), 0);
    // Hiding keeps the loaded banner, so the height is back at once with no wait for another load.
    ads.showBanner();
    EXPECT_EQ(ads.bannerHeight(), 120);
    // Banners go through showBanner; the full-screen show refuses them even when one is loaded.
    EXPECT_FALSE(ads.show(AdFormat::Banner));
}

TEST(AdSimulator, DestroyingWithLoadsPendingJoinsAndDropsThem) {
    auto listener = std::make_shared<RecordingListener>();
    {
        auto slow = fastAds();
        // With an hour of delay the destructor has to abandon the pending loads; one that waited
        // for them would hang the test at the end of the block.
        slow.loadDelaySeconds = 3600;
        platform::MediationAdsSimulator ads(slow);
        ads.setListener(listener);
        ads.initialize("orvanta.example", "{}");
        EXPECT_TRUE(ads.isInitialized());
        ads.load(AdFormat::Interstitial);
        ads.load(AdFormat::Native);
    }
    EXPECT_TRUE(listener->calls().empty());
}

TEST(AdSimulator, ClearedListenerHearsNothing) {
    auto listener = std::make_shared<RecordingListener>();
    auto other = std::make_shared<RecordingListener>();
    platform::MobileAdsSimulator ads(fastAds());
    ads.setListener(listener);
    ads.setListener(nullptr);
    ads.load(AdFormat::AppOpen, "unit");
    // Which of the two loads `other` hears first does not matter; the check is only that the
    // removed listener stays silent.
    ads.setListener(other);
    // Answered after the first load, so once `other` hears anything the first is done with.
    ads.load(AdFormat::RewardedInterstitial, "unit");
    other->waitFor(1);
    EXPECT_TRUE(listener->calls().empty());
}

// The calls are read without waiting, so a fired event must reach the listener before the fire
// function returns.
TEST(FakeAds, TestsFireEventsAtWill) {
    auto listener = std::make_shared<RecordingListener>();
    platform::FakeMediationAds mediation;
    mediation.setListener(listener);
    mediation.load(AdFormat::RewardedVideo);
    // Refused because no load has been answered yet; a refused show is also left out of
    // showRequests, which holds one entry at the end.
    EXPECT_FALSE(mediation.show(AdFormat::RewardedVideo));
    mediation.script.fireLoaded(AdFormat::RewardedVideo);
    EXPECT_TRUE(mediation.show(AdFormat::RewardedVideo));
    mediation.script.fireRewarded(AdFormat::RewardedVideo);
    mediation.script.fireClosed(AdFormat::RewardedVideo);
    // Counts as a load request for the banner, which is why loadRequests lists it although load
    // was never called for it.
    mediation.showBanner();
    EXPECT_EQ(mediation.bannerHeight(), 0);
    mediation.script.fireLoaded(AdFormat::Banner);
    EXPECT_EQ(mediation.bannerHeight(), 150);
    EXPECT_EQ(mediation.script.loadRequests(), (std::vector{AdFormat::RewardedVideo, AdFormat::Banner}));
    EXPECT_EQ(mediation.script.showRequests(), (std::vector{AdFormat::RewardedVideo}));

    platform::FakeMobileAds mobile;
    mobile.setListener(listener);
    mobile.load(AdFormat::AppOpen, "unit-1");
    mobile.script.fireLoadFailed(AdFormat::AppOpen);
    EXPECT_EQ(mobile.unitIds, (std::vector<std::string>{"unit-1"}));
    // There is no "shown" entry: a successful show on the fake only records the request, and the
    // test did not fire that event.
    EXPECT_EQ(listener->calls(),
              (std::vector<std::string>{"loaded rewardedVideo", "rewarded rewardedVideo",
                                        "closed rewardedVideo", "loaded banner", "failed:no fill appOpen"}));
}

}  // namespace

// Keeps what the simulator presents, for the test to close as a player would.
class HeldScreen : public platform::AdScreen {
public:
    // Only stores the callback and returns, so the ad stays open until a test calls what waitForAd
    // hands out.
    void present(AdFormat format, std::function<void(bool)> closed) override {
        std::lock_guard lock(mutex_);
        formats_.push_back(format);
        closes_.push_back(std::move(closed));
        changed_.notify_all();
    }
    // The close of the n-th ad presented, once it has been.
    std::function<void(bool)> waitForAd(size_t n) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return closes_.size() > n; });
        // The index starts at 0, so waitForAd(0) needs one ad. On a timeout the result is an empty
        // function, which has to be checked before it is called. Otherwise it is a copy, usable
        // after the lock is released.
        return closes_.size() > n ? closes_[n] : nullptr;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<AdFormat> formats_;
    std::vector<std::function<void(bool)>> closes_;
};

TEST(AdSimulator, AFullScreenAdStaysUntilClosedAndAVideoClosedEarlyEarnsNothing) {
    struct Case {
        AdFormat format;
        bool watched;
        std::vector<std::string> after;  // what the listener hears once the ad is closed
    };
    const Case cases[] = {
        {AdFormat::RewardedVideo, true, {"rewarded rewardedVideo", "closed rewardedVideo"}},
        {AdFormat::RewardedVideo, false, {"closed rewardedVideo"}},
        {AdFormat::Interstitial, true, {"closed interstitial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::adFormatName(c.format)) +
                     (c.watched ? " watched" : " closed early"));
        // A new listener, screen and simulator for each case let the call counts and the ad index
        // start from zero.
        auto listener = std::make_shared<RecordingListener>();
        auto screen = std::make_shared<HeldScreen>();
        platform::MediationAdsSimulator ads(fastAds(), screen);
        ads.setListener(listener);
        ads.load(c.format);
        listener->waitFor(1);
        ASSERT_TRUE(ads.show(c.format));
        auto close = screen->waitForAd(0);
        ASSERT_TRUE(close);
        std::this_thread::sleep_for(20ms);  // time for a close that would come by itself
        EXPECT_EQ(listener->calls().size(), 2u) << "the ad closed without the player";
        // The flag decides the reward: a video closed with true is rewarded and then closed, with
        // false only closed. An interstitial earns nothing even when watched to the end.
        close(c.watched);
        std::vector<std::string> expected{"loaded " + std::string(platform::adFormatName(c.format)),
                                          "shown " + std::string(platform::adFormatName(c.format))};
        // Gives four expected calls for the watched video and three for the other two cases.
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(listener->waitFor(expected.size()), expected);
    }
}

TEST(AdSimulator, AnAdClosedAfterTheSimulatorHasGoneIsDropped) {
    auto screen = std::make_shared<HeldScreen>();
    // Declared outside the block so that the callback outlives the simulator it came from.
    std::function<void(bool)> close;
    {
        auto listener = std::make_shared<RecordingListener>();
        platform::MobileAdsSimulator ads(fastAds(), screen);
        ads.setListener(listener);
        ads.load(AdFormat::RewardedInterstitial, "unit");
        listener->waitFor(1);
        ASSERT_TRUE(ads.show(AdFormat::RewardedInterstitial));
        close = screen->waitForAd(0);
    }
    ASSERT_TRUE(close);
    close(true);  // must not reach the destroyed simulator
}

TEST(AdSimulator, TheRelayClosesAdsAtOnceUntilAScreenIsThere) {
    platform::AdScreenRelay relay;
    std::vector<bool> closed;
    // With no presenter set, the relay calls back with true before present returns, so the result
    // can be checked on the next line.
    relay.present(AdFormat::Interstitial, [&](bool watched) { closed.push_back(watched); });
    EXPECT_EQ(closed, std::vector<bool>{true});
    auto screen = std::make_shared<HeldScreen>();
    relay.setPresenter(screen);
    relay.present(AdFormat::RewardedVideo, [&](bool watched) { closed.push_back(watched); });
    // Still one entry: the second ad went to the held screen, which has not closed it.
    EXPECT_EQ(closed.size(), 1u);
    // Index 0 because this is the first ad the screen received, though the second the relay was
    // given. The false must come through unchanged.
    screen->waitForAd(0)(false);
    EXPECT_EQ(closed, (std::vector<bool>{true, false}));
}
