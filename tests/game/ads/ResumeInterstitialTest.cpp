// The interstitial on return from the background: which returns show it, what each return does to
// the pause type, and that the spinner's input block always ends.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "game/ads/AD.h"
#include "game/ads/NativeAdArea.h"
#include "game/ads/PauseADLoadingShow.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "platform/ads/FakeMediationAds.h"
#include "tests/support/HeadlessApp.h"

namespace ads_testing {

using namespace std::chrono_literals;
using platform::AdFormat;
using quelt::model::LevelManager;

class ResumeInterstitialTest : public ::testing::Test {
protected:
    ResumeInterstitialTest() : app(std::make_unique<testing_support::HeadlessApp>()) {
        ad = AD::Current();
        if (!ad || !app->waitForAdStartUp()) throw std::runtime_error("no ad facade");
        engine::GameObject* object = app->engine().createObject("ResumeAd");
        mask = app->engine().createObject("Mask");
        spinner = app->engine().createObject("Spinner");
        mask->SetActive(false);
        spinner->SetActive(false);
        resume = object->AddComponent<PauseADLoadingShow>();
        resume->zheImage = mask;
        resume->loadingImage = spinner;
        app->step();
    }
    platform::FakeMediationAds& mediation() {
        return static_cast<platform::FakeMediationAds&>(*app->services().mediationAds);
    }
    // The player leaves the app and comes back.
    void leaveAndReturn() {
        app->engine().setPaused(true);
        app->engine().setPaused(false);
    }
    int interstitialsShown() {
        auto shows = mediation().script.showRequests();
        return int(std::count(shows.begin(), shows.end(), AdFormat::Interstitial));
    }

    std::unique_ptr<testing_support::HeadlessApp> app;
    AD* ad = nullptr;
    PauseADLoadingShow* resume = nullptr;
    engine::GameObject* mask = nullptr;
    engine::GameObject* spinner = nullptr;
};

struct PauseSequence {
    const char* name;
    int levels;
    int startType;                 // the pause type before the first return
    std::vector<int> afterReturn;  // the pause type after each return
};

class PauseTypeSequences : public ResumeInterstitialTest,
                           public ::testing::WithParamInterface<PauseSequence> {};

TEST_P(PauseTypeSequences, EachReturnMovesThePauseTypeAndShowsNoAdWhenNoneIsReady) {
    const PauseSequence& c = GetParam();
    LevelManager::SetLatestLevel(c.levels);
    ad->pauseType = c.startType;
    std::vector<int> seen;
    for (size_t i = 0; i < c.afterReturn.size(); ++i) {
        leaveAndReturn();
        seen.push_back(ad->pauseType);
    }
    EXPECT_EQ(seen, c.afterReturn);
    EXPECT_FALSE(PauseADLoadingShow::isLoadingShow);
    EXPECT_EQ(interstitialsShown(), 0);
}

const PauseSequence kSequences[] = {
    // A return that shows nothing makes the next one show nothing either.
    {"NothingPendingWithThreeLevels", 3, 0, {1, 0, 1, 0}},
    // A store page, login or the game's own video: the return only resets.
    {"TheGameLeftTheAppItself", 4, 1, {0, 1, 0}},
    // A level-end interstitial is under way: returns are ignored.
    {"LevelEndInterstitialPending", 4, 2, {2, 2, 2}},
    // No interstitial loaded: nothing shows, the type still alternates.
    {"NothingLoaded", 4, 0, {1, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, PauseTypeSequences, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResumeInterstitialTest, WithAdsRemovedTheReturnNeverTouchesThePauseType) {
    PrefKeys::hsales.SetInt(1);
    for (int type : {0, 1}) {
        ad->pauseType = type;
        leaveAndReturn();
        EXPECT_EQ(ad->pauseType.load(), type);
    }
}

TEST_F(ResumeInterstitialTest,
       AReturnWithAnAdReadyShowsTheSpinnerThenTheAdAndFreesTheInputEvenWithoutAShownReport) {
    LevelManager::SetLatestLevel(4);
    mediation().script.fireLoaded(AdFormat::Interstitial);
    leaveAndReturn();
    EXPECT_EQ(ad->pauseType.load(), 1);
    EXPECT_TRUE(PauseADLoadingShow::isLoadingShow);
    EXPECT_TRUE(ad->IsLoadingShow());
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_TRUE(spinner->activeSelf());
    app->runFor(0.4);
    EXPECT_LT(spinner->rectTransform().localRotation, 0.f);  // clockwise
    EXPECT_EQ(interstitialsShown(), 0);
    // The spinner turns 1 to 3 seconds; then the ad is asked for without blocking.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (interstitialsShown() == 0 || PauseADLoadingShow::isLoadingShow) {
        ASSERT_LT(std::chrono::steady_clock::now(), until) << "the spinner never ended";
        app->step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FALSE(spinner->activeSelf());
    // The ad's own return only resets the type; the next one within 30 s shows nothing.
    leaveAndReturn();
    EXPECT_EQ(ad->pauseType.load(), 0);
    mediation().script.fireLoaded(AdFormat::Interstitial);
    leaveAndReturn();
    EXPECT_FALSE(PauseADLoadingShow::isLoadingShow);
    EXPECT_EQ(ad->pauseType.load(), 1);
}

TEST_F(ResumeInterstitialTest, ANativeAdCardOnScreenHoldsTheResumeInterstitialBack) {
    LevelManager::SetLatestLevel(4);
    mediation().script.fireLoaded(AdFormat::Interstitial);
    auto* card = app->engine().createObject("Card")->AddComponent<NativeAdArea>();
    app->step();
    card->ShowNativeAdPanel();
    leaveAndReturn();
    EXPECT_FALSE(PauseADLoadingShow::isLoadingShow);
    EXPECT_EQ(ad->pauseType.load(), 1);
    card->HideNativeAdPanel();
    app->step();
    leaveAndReturn();  // the type goes back to 0 first, as after any return that showed nothing
    leaveAndReturn();
    EXPECT_TRUE(PauseADLoadingShow::isLoadingShow);
}

TEST_F(ResumeInterstitialTest, TheShownReportsHandlerGoesWithTheScene) {
    LevelManager::SetLatestLevel(4);
    mediation().script.fireLoaded(AdFormat::Interstitial);
    leaveAndReturn();
    // The spinner turns 1 to 3 seconds; the show itself is asked on the SDK's thread.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (interstitialsShown() == 0 && std::chrono::steady_clock::now() < until) {
        app->step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_GT(interstitialsShown(), 0);
    const size_t handlers = ad->configclient->interadListener.OnShow.size();
    engine::Destroy(&resume->gameObject());
    app->step();
    EXPECT_EQ(ad->configclient->interadListener.OnShow.size(), handlers - 1);
    std::thread([&] { mediation().script.fireShown(AdFormat::Interstitial); }).join();  // reaches nothing
    app->step();
}

}  // namespace ads_testing
