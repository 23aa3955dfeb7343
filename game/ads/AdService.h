#pragma once
// What the rest of the game asks of the ad facade: the app-open, native, banner, interstitial and
// rewarded ads, the resume-ad loading mask and the pause type that tells the facade the game
// itself is leaving the app.
#include <functional>

class AdService {
public:
    virtual ~AdService() = default;

    // The app-open ad: asked for at start-up, shown over the start scene once loaded. Its load is
    // reported by raising ShareClass::onOpenAdLoaded on the main thread.
    virtual void LoadOpenAd() = 0;
    virtual void ShowOpenAd() = 0;
    // A full-screen ad is on screen.
    virtual bool IsShowingAd() const = 0;
    // Preloads native ads for players of the native-ad group.
    virtual void IsLoadNativeAd() = 0;

    // The facade exists, and its banner has loaded; the banner's height in canvas units.
    virtual bool AdExists() const = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual float UIBannerAdHeight() const = 0;
    virtual void SetBannerViewState(bool shown) = 0;

    // The loading mask before a resume interstitial: screens ignore input and the back key.
    virtual bool IsLoadingShow() const = 0;
    // The level-end interstitial, and the level-complete panel's pacing check.
    virtual void RequestInterstitial() = 0;
    virtual void CheckInterstitialAdRequest() = 0;
    // AD.pauseType: 1 while the game itself leaves the app (store page, mail); reset by the panel.
    virtual void SetPauseType(int type) = 0;
    virtual void ResetPauseType() = 0;

    // Loads whatever the level ahead may show (the level-start chain's first link).
    virtual void Cache() = 0;

    // A rewarded video can be offered now. `watched` runs on the main thread once it has been
    // watched, and never when the video does not start or is left early.
    virtual bool HasRewardAd() const = 0;
    virtual void TryShowRewardAd(std::function<void()> watched) = 0;
    // A video for the coin spin's second chance, which the day's video limit does not hold back.
    virtual bool HasSpinRewardAd() const = 0;
};
