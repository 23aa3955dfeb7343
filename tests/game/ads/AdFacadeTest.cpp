// The ad facade as game::attach installs it, over the fake SDKs: the level-end interstitial's
// gate, where an earned reward goes, the banner's height and the app-open ad.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/time/Clock.h"
#include "game/ads/AD.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "platform/ads/FakeMediationAds.h"
#include "platform/ads/FakeMobileAds.h"
#include "tests/support/HeadlessApp.h"

namespace ads_testing {

using namespace std::chrono_literals;
using platform::AdFormat;
using quelt::model::LevelManager;

int count(const std::vector<AdFormat>& list, AdFormat format) {
    return int(std::count(list.begin(), list.end(), format));
}

class AdFacadeTest : public ::testing::Test {
protected:
    AdFacadeTest() : app(std::make_unique<testing_support::HeadlessApp>()) {
        ad = AD::Current();
        // A constructor cannot use the ASSERT macros, because they return from the function.
        // Throwing fails the test before its body can use a null facade or an SDK that is still
        // starting.
        if (!ad) throw std::runtime_error("game::attach installed no ad facade");
        if (!app->waitForAdStartUp()) throw std::runtime_error("the ad SDK never finished starting");
    }
    // The clock is shared by the whole process and the gate cases pin and advance it. Without the
    // reset, a moved clock would leak into the next test.
    ~AdFacadeTest() override { engine::Clock::reset(); }
    platform::FakeMediationAds& mediation() {
        return static_cast<platform::FakeMediationAds&>(*app->services().mediationAds);
    }
    platform::FakeMobileAds& mobile() {
        return static_cast<platform::FakeMobileAds&>(*app->services().mobileAds);
    }
    // The SDK reports on a thread of its own.
    template <class F>
    static void onSdkThread(F f) {
        // The join means every event has been delivered when this returns. A test can then tell
        // what the facade did at once on the SDK's thread from what waits for the next
        // app->step().
        std::thread(f).join();
    }

    std::unique_ptr<testing_support::HeadlessApp> app;
    AD* ad = nullptr;
};

TEST_F(AdFacadeTest, AfterTheStartUpTheBannerInterstitialRewardVideoAndRewardedInterstitialAreRequested) {
    EXPECT_TRUE(mediation().initialized);
    EXPECT_EQ(count(mediation().script.loadRequests(), AdFormat::Banner), 1);
    EXPECT_EQ(count(mediation().script.loadRequests(), AdFormat::Interstitial), 1);
    EXPECT_EQ(count(mediation().script.loadRequests(), AdFormat::RewardedVideo), 1);
    // The whole list is compared, so the rewarded interstitial is the sole unit asked of this SDK
    // at start-up. The app-open unit joins it only after LoadOpenAd.
    EXPECT_EQ(mobile().unitIds, std::vector<std::string>{"orvanta-reward-inter"});
    ad->AfterInit();  // once only
    EXPECT_EQ(count(mediation().script.loadRequests(), AdFormat::Banner), 1);
}

// One state of the world before a level ends, and what must follow. tried and shown differ when
// every rule allows the ad but none is loaded: the attempt still leaves its marks, yet nothing
// reaches the screen.
struct GateCase {
    const char* name;
    int level;
    int hsales;
    // Empty means that no full-screen ad was reported in this run, so there is no interval to wait
    // out.
    std::optional<double> sinceLast;  // seconds since the last full-screen ad of this run
    bool loaded;
    bool tried;  // pause type 2 and "HaveShowInterstitial" written
    bool shown;
};

class InterstitialGate : public AdFacadeTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGate, TheLevelEndInterstitialShowsOnlyWhenEveryRuleAllows) {
    const GateCase& c = GetParam();
    LevelManager::SetLatestLevel(c.level);
    PrefKeys::hsales.SetInt(c.hsales);
    if (c.sinceLast) {
        // The clock is pinned before the ad is reported, so the interval is exactly the one in the
        // table, however slowly the test runs. The report has to come before the advance, since it
        // marks the moment the interval is counted from.
        engine::Clock::set(engine::Clock::now());
        ad->NotifyFullAdsShow();
        engine::Clock::advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(*c.sinceLast)));
    }
    if (c.loaded) mediation().script.fireLoaded(AdFormat::Interstitial);
    // Requesting and checking are separate steps: the request only leaves a mark, and the check
    // applies the rules and shows the ad. If the first check left the mark standing, the second
    // would show again and the count would be 2.
    ad->RequestInterstitial();
    ad->CheckInterstitialAdRequest();
    ad->CheckInterstitialAdRequest();  // a request is used once
    EXPECT_EQ(count(mediation().script.showRequests(), AdFormat::Interstitial), c.shown ? 1 : 0);
    EXPECT_EQ(ad->loadFlag.load(), c.shown);
    EXPECT_EQ(ad->pauseType.load(), c.tried ? 2 : 0);
    EXPECT_EQ(PrefKeys::HaveShowInterstitial.Exists(), c.tried);
}

// Each refused row differs from the passing Level4FirstOfTheRun in one value, so a failure names
// the broken rule. The limits sit between neighbours: level 3 is refused and level 4 allowed, 29
// seconds are too few and exactly 30 are enough.
const GateCase kGates[] = {
    {"Level3", 3, 0, std::nullopt, true, false, false},
    {"Level4FirstOfTheRun", 4, 0, std::nullopt, true, true, true},
    {"AdsRemoved", 4, 1, std::nullopt, true, false, false},
    {"TwentyNineSecondsSinceTheLast", 4, 0, 29.0, true, false, false},
    {"ThirtySecondsSinceTheLast", 4, 0, 30.0, true, true, true},
    {"NotLoaded", 4, 0, std::nullopt, false, true, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialGate, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFacadeTest, TheInterstitialsDismissClearsTheShownFlagOnlyWhileTheLevelEndOneIsPending) {
    LevelManager::SetLatestLevel(4);
    mediation().script.fireLoaded(AdFormat::Interstitial);
    ad->RequestInterstitial();
    ad->CheckInterstitialAdRequest();
    ASSERT_TRUE(ad->loadFlag);
    // There is no app->step() between the dismissal and the check, so the flag has to be cleared
    // directly on the SDK's thread and not by an action queued for the main one.
    onSdkThread([&] { mediation().script.fireClosed(AdFormat::Interstitial); });
    EXPECT_FALSE(ad->loadFlag);
}

// paid and counted are separate results. An earned video with no panel waiting still counts
// towards the day, while one earned in a mini game does neither, because the mini game deals with
// it.
struct RewardCase {
    const char* name;
    bool video;      // a reward video is loaded; else only the rewarded interstitial is held
    bool earned;     // watched to the end
    bool panelPays;  // the panel handed its pay-out over
    bool miniGame;   // a mini game handles its own rewards
    bool paid;       // the panel's pay-out ran
    bool counted;    // the day's video count and the free-video clock moved
};

class RewardRouting : public AdFacadeTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardRouting, AnEarnedRewardGoesToThePanelOnceAndAClosedVideoPaysNothing) {
    const RewardCase& c = GetParam();
    ad->isMiniGameReward = c.miniGame;
    const AdFormat format = c.video ? AdFormat::RewardedVideo : AdFormat::RewardedInterstitial;
    // The two formats come from different SDKs: videos from the mediation, rewarded interstitials
    // from the mobile ads. The events must be fired on the script that was asked to show the ad.
    platform::FakeAdScript& sdk = c.video ? mediation().script : mobile().script;
    sdk.fireLoaded(format);
    ad->Cache();
    app->step();
    ASSERT_TRUE(ad->HasRewardAd());
    int paid = 0;
    // With panelPays false the facade gets an empty function, so it has to test the pay-out before
    // calling it.
    ad->TryShowRewardAd(c.panelPays ? std::function<void()>([&] { ++paid; }) : nullptr);
    EXPECT_EQ(ad->pauseType.load(), 1);
    EXPECT_EQ(count(sdk.showRequests(), format), 1);
    // The reward and the close both arrive before the main thread takes a single step. The pay-out
    // must therefore survive a close that is already in, and must still run once and not twice.
    onSdkThread([&] {
        sdk.fireShown(format);
        if (c.earned) sdk.fireRewarded(format);
        sdk.fireClosed(format);
    });
    app->step();
    EXPECT_EQ(paid, c.paid ? 1 : 0);
    EXPECT_EQ(PrefKeys::jilibofangnum.GetInt(), c.counted ? 1 : 0);
    EXPECT_EQ(!PrefKeys::Freetime.GetString().empty(), c.counted);
    EXPECT_FALSE(ad->nextForceRewardAction) << "a pay-out left for a later show";
    EXPECT_FALSE(app->engine().paused()) << "the app came back from the ad";
}

// The columns are video, earned, panelPays, miniGame, then the expected paid and counted.
// VideoEarnedWithNoPanel, for example, pays 0 because there is nothing to call, but moves the
// day's count from 0 to 1 and writes Freetime.
const RewardCase kRewards[] = {
    {"VideoEarned", true, true, true, false, true, true},
    {"VideoClosedEarly", true, false, true, false, false, false},
    {"VideoEarnedWithNoPanel", true, true, false, false, false, true},
    {"VideoEarnedInAMiniGame", true, true, true, true, false, false},
    {"RewardedInterstitialEarned", false, true, true, false, true, true},
    {"RewardedInterstitialClosedEarly", false, false, true, false, false, false},
    {"RewardedInterstitialInAMiniGame", false, true, true, true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, RewardRouting, ::testing::ValuesIn(kRewards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFacadeTest, APayOutOfAnEarlierShowNeverRunsForALaterOne) {
    int first = 0;
    mediation().script.fireLoaded(AdFormat::RewardedVideo);
    ad->Cache();
    ad->TryShowRewardAd([&] { ++first; });
    // The SDK closes the video early, and its close is late: a new show has begun meanwhile.
    mobile().script.fireLoaded(AdFormat::RewardedInterstitial);
    app->step();
    // Passing no pay-out has to replace the one held from the first show. If the old one stayed in
    // place, the reward fired below would run it and first would become 1.
    ad->TryShowRewardAd(nullptr);
    onSdkThread([&] {
        mediation().script.fireClosed(AdFormat::RewardedVideo);
        mobile().script.fireRewarded(AdFormat::RewardedInterstitial);
        mobile().script.fireClosed(AdFormat::RewardedInterstitial);
    });
    app->step();
    EXPECT_EQ(first, 0);
    // The second ad was watched to its end, so it counts for the day although no panel had a
    // pay-out waiting.
    EXPECT_EQ(PrefKeys::jilibofangnum.GetInt(), 1);
}

TEST_F(AdFacadeTest, NoVideoAndNoRewardedInterstitialShowsNothingAndPaysNothing) {
    int paid = 0;
    EXPECT_FALSE(ad->HasRewardAd());
    ad->TryShowRewardAd([&] { ++paid; });
    app->step();
    EXPECT_EQ(paid, 0);
    // The pay-out must be dropped when no ad can be shown. Were it kept, the next ad that was
    // earned would pay for this failed attempt.
    EXPECT_FALSE(ad->nextForceRewardAction);
    EXPECT_TRUE(mediation().script.showRequests().empty());
}

TEST_F(AdFacadeTest, TheDailyVideoLimitStopsOfferingVideosButNotTheCoinSpinsOnes) {
    mediation().script.fireLoaded(AdFormat::RewardedVideo);
    ad->Cache();
    // The count is set to the limit itself, not past it, so reaching chelue::freenumb is already
    // enough to stop the offer. The argument true lifts the limit; a video must be loaded all the
    // same, which is why one is fired first.
    PrefKeys::jilibofangnum.SetInt(chelue::freenumb);
    EXPECT_FALSE(ad->HasCache(false));
    EXPECT_TRUE(ad->HasCache(true));
}

TEST_F(AdFacadeTest, TwoRewardsBeforeOneFrameBothRunOldestFirst) {
    std::vector<int> order;
    mediation().script.fireLoaded(AdFormat::RewardedVideo);
    ad->Cache();
    ad->TryShowRewardAd([&] { order.push_back(1); });
    onSdkThread([&] { mediation().script.fireRewarded(AdFormat::RewardedVideo); });
    // Both actions are waiting when the one step below runs. A single slot in place of a queue
    // would lose the first, and a stack would give 2, 1.
    ad->waitForRunInMainThread().ExecuteOnMainThread([&] { order.push_back(2); });
    app->step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(AdFacadeTest, TheBannerHeightIsAskedAgainWhileTheSdkSaysZeroAndScalesToTheCanvas) {
    app->engine().setScreenSize({1080, 1920});
    // The zero answer must not be remembered: the same call has to return the real height once the
    // banner has loaded.
    EXPECT_EQ(ad->UIBannerAdHeight(), 0.f);  // not loaded yet
    mediation().script.fireLoaded(AdFormat::Banner);
    mediation().loadedBannerHeight = 160;
    EXPECT_TRUE(ad->IsBannerLoaded());
    // On a 1080 by 1920 screen the scale to the canvas is 1, so the SDK's 160 comes back as 160.
    EXPECT_FLOAT_EQ(ad->UIBannerAdHeight(), 160.f);
    ad->SetBannerViewState(false);
    EXPECT_FALSE(mediation().bannerVisible);
}

TEST_F(AdFacadeTest, TheAppOpenAdLoadsIsShownOnceAndSendsTheAppAwayAndBack) {
    int loaded = 0;
    engine::Subscription heard(ShareClass::onOpenAdLoaded, [&] { ++loaded; });
    ad->ShowOpenAd();  // nothing held yet
    ad->LoadOpenAd();
    EXPECT_EQ(mobile().unitIds.back(), "orvanta-app-open");
    onSdkThread([&] { mobile().script.fireLoaded(AdFormat::AppOpen); });
    EXPECT_EQ(loaded, 0);  // only on the main thread
    app->step();
    EXPECT_EQ(loaded, 1);
    ad->ShowOpenAd();
    EXPECT_EQ(ad->pauseType.load(), 1);
    onSdkThread([&] { mobile().script.fireShown(AdFormat::AppOpen); });
    // IsShowingAd turns true as soon as the SDK reports the ad, before any frame runs. The
    // engine's pause comes later, on the main thread in the next step.
    EXPECT_TRUE(ad->IsShowingAd());
    app->step();
    EXPECT_TRUE(app->engine().paused());
    onSdkThread([&] { mobile().script.fireClosed(AdFormat::AppOpen); });
    app->step();
    EXPECT_FALSE(ad->IsShowingAd());
    EXPECT_FALSE(app->engine().paused());
    ad->ShowOpenAd();  // one per process
    // A count of 1 covers three calls of ShowOpenAd. The first, made with nothing loaded, neither
    // showed an ad nor used up the single show, and the last was refused.
    EXPECT_EQ(count(mobile().script.showRequests(), AdFormat::AppOpen), 1);
}

}  // namespace ads_testing
