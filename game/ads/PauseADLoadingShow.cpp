/*
 * Runs an interstitial when the game returns to the foreground. OnApplicationPause decides,
 * LoadingShow puts up the mask and spinner, spin turns it for a while, LoadingShowCompelete asks
 * for the ad, and Completion reports the result and takes the mask down. The static flags outlive
 * the component, so a path that left isLoadingShow set would keep input blocked.
 */
#include "game/ads/PauseADLoadingShow.h"

#include <random>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "game/GameServices.h"
#include "game/ads/AD.h"
#include "game/ads/NativeAdArea.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/Epanl.h"

namespace {
constexpr std::string_view kTag = "Ads";
}

void PauseADLoadingShow::fields(engine::Fields& f) {
    f("zheImage", zheImage)("loadingImage", loadingImage)("epanl", epanl)("waitTime", waitTime);
}

void PauseADLoadingShow::Awake() {
    Instance = this;
}

void PauseADLoadingShow::OnDestroy() {
    onShow_ = {};
    // A newer component may have registered itself in Awake before this one goes; its pointer must
    // stay.
    if (Instance == this) Instance = nullptr;
}

void PauseADLoadingShow::ResetStatics() {
    Instance = nullptr;
    isLoadingShow = false;
    isFullScreenAdShowing = false;
    hasSet = false;
}

// Acts on the return only, when paused is false. A pauseType of 2 shows nothing and stays 2; 1
// skips this return and drops to 0; 0 goes on and becomes 1. So if a native-ad card stops one
// return and nothing else changes pauseType, the next return is skipped too and the third is
// weighed again.
void PauseADLoadingShow::OnApplicationPause(bool paused) {
    if (paused || ShareClass::IfNotAndroid() || PrefKeys::hsales.GetInt() != 0) return;
    AD* ad = AD::Current();
    if (!ad || ad->pauseType == 2) return;
    if (ad->pauseType == 1) {
        ad->pauseType = 0;
        return;
    }
    // A return that shows nothing makes the next one show nothing as well.
    ad->pauseType = 1;
    if (NativeAdArea::IsNativeAdShowing) return;
    const int level = quelt::model::LevelManager::GetLatestLevel();
    if (!isFullScreenAdShowing && ad->configclient && ad->AllowToShowInterstitialAD(level) &&
        ad->IsInterstitialLoaded(1)) {
        LoadingShow();
        return;
    }
    // A full-screen ad marked as showing holds back one return; clearing the flag lets a later one
    // pass.
    isFullScreenAdShowing = false;
}

void PauseADLoadingShow::LoadingShow() {
    hasSet = false;
    if (epanl) epanl->dianji(false);
    isLoadingShow = true;
    gameObject().SetAsLastSibling();
    if (zheImage) zheImage->SetActive(true);
    if (loadingImage) loadingImage->SetActive(true);
    static std::mt19937 random{std::random_device{}()};
    // A factor from 0.5 to 1.5: with waitTime at 2 the spinner runs 1 to 3 seconds.
    const float t = std::uniform_real_distribution<float>(0, 1)(random) + 0.5f;
    StartCoroutine(spin(waitTime * t));
}

engine::Task PauseADLoadingShow::spin(float seconds) {
    // Clockwise at 360 degrees a second, for the whole time.
    const float start = loadingImage ? loadingImage->rectTransform().localRotation : 0;
    for (double elapsed = 0; elapsed < seconds;) {
        co_await engine::NextFrame{};
        elapsed += engine().time().deltaTime;
        if (loadingImage)
            loadingImage->rectTransform().localRotation =
                start - 360.f * float(std::min<double>(elapsed, seconds));
    }
    LoadingShowCompelete();
}

void PauseADLoadingShow::LoadingShowCompelete() {
    AD* ad = AD::Current();
    if (!ad || !ad->configclient) {
        Completion(false);
        return;
    }
    // Subscribed before ShowFullAd, so an early report is not missed. The lambda touches only
    // static atomics and no component, so it may run on the SDK's thread; hasSet lets just the
    // first report after LoadingShow act.
    onShow_ = engine::Subscription(ad->configclient->interadListener.OnShow, [] {
        if (!hasSet.exchange(true)) isLoadingShow = false;
    });
    engine::Handle<PauseADLoadingShow> self(this);
    ad->ShowFullAd(1, [self](bool shown) {
        if (self) {
            self->Completion(shown);
        } else {
            // The component is gone, but the static flags still have to be cleared or input would
            // stay blocked.
            isLoadingShow = false;
            isFullScreenAdShowing = false;
        }
    });
}

void PauseADLoadingShow::Completion(bool shown) {
    isFullScreenAdShowing = shown;
    if (shown) {
        // Unlike the level-end interstitial: no attribution count, no "HaveShowInterstitial".
        auto& services = GameServices::current();
        const int level = quelt::model::LevelManager::GetLatestLevel();
        services.analytics->LogFullAdsShow();
        services.analytics->LogFullAdsByLevel(level);
        if (AD* ad = AD::Current()) ad->NotifyFullAdsShow();
        services.strategies->LogFullAds();
        engine::Log::debug(kTag, "resume interstitial shown");
    }
    // Cleared also when the SDK never reported the ad on screen: input must not stay blocked.
    isLoadingShow = false;
    hideMask();
    isFullScreenAdShowing = false;
}

void PauseADLoadingShow::hideMask() {
    if (zheImage) zheImage->SetActive(false);
    if (loadingImage) loadingImage->SetActive(false);
}
