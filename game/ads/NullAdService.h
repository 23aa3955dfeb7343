/*
 * Answers the ad interface with fixed values: each method hands its own name to Called, inherited
 * from NullService, and queries then return false or 0. Nothing is stored, so a setter never
 * changes a later answer.
 */
#pragma once
// The ad facade until it is built: no ad ever loads or shows, no banner takes room.
#include "game/ads/AdService.h"
#include "game/core/util/NullService.h"

class NullAdService : public AdService, public NullService {
public:
    NullAdService() : NullService("Ads") {}
    void LoadOpenAd() override { Called("LoadOpenAd"); }
    void ShowOpenAd() override { Called("ShowOpenAd"); }
    // The comma operator runs Called first and then yields false; the other queries use the same
    // form.
    bool IsShowingAd() const override { return Called("IsShowingAd"), false; }
    void IsLoadNativeAd() override { Called("IsLoadNativeAd"); }
    bool AdExists() const override { return Called("AdExists"), false; }
    bool IsBannerLoaded() const override { return Called("IsBannerLoaded"), false; }
    float UIBannerAdHeight() const override { return Called("UIBannerAdHeight"), 0.f; }
    void SetBannerViewState(bool) override { Called("SetBannerViewState"); }
    bool IsLoadingShow() const override { return Called("IsLoadingShow"), false; }
    void RequestInterstitial() override { Called("RequestInterstitial"); }
    void CheckInterstitialAdRequest() override { Called("CheckInterstitialAdRequest"); }
    void SetPauseType(int) override { Called("SetPauseType"); }
    void ResetPauseType() override { Called("ResetPauseType"); }
    void Cache() override { Called("Cache"); }
    bool HasRewardAd() const override { return Called("HasRewardAd"), false; }
    // The callback is dropped without being run, so a caller must not count on it to continue.
    void TryShowRewardAd(std::function<void()>) override { Called("TryShowRewardAd"); }
    bool HasSpinRewardAd() const override { return Called("HasSpinRewardAd"), false; }
};
