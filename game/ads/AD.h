#pragma once
// The one place through which the game shows ads. It drives the mediation SDK (banner,
// interstitial, reward video) through its client and the mobile-ads SDK (the rewarded
// interstitial that stands in when no reward video is ready, and the app-open ad), and owns the
// level-end interstitial's pacing, the reward hand-back, the banner's state and height and the
// pause type that tells the resume interstitial why the app went to the background.
//
// The SDKs answer on their own threads. Whatever touches game state is put on the main-thread
// queue, which the facade empties at the start of every frame; on the SDK threads only atomic
// flags are written.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/ads/AdService.h"
#include "game/ads/ConfigUtility.h"
#include "game/ads/MainThreadQueue.h"
#include "platform/ads/MediationAds.h"
#include "platform/ads/MobileAds.h"

namespace engine {
class Engine;
class Settings;
}  // namespace engine

class AD : public AdService {
public:
    struct Settings {
        std::string RewardInterAdUnitId = "orvanta-reward-inter";  // "ads.rewardInterUnitId"
        std::string OpenAdUnitId = "orvanta-app-open";             // "ads.openAdUnitId"
        ConfigUtility::ConfigUtilityClient::Settings client;
        static Settings fromSettings(const engine::Settings& settings);
    };
    // Levels a player completes before the first interstitial.
    static constexpr int kFirstInterstitialLevel = 4;
    // Seconds between the checks whether a reward video is ready.
    static constexpr double kRewardCheckInterval = 5;

    // Null SDKs, or a device that is not a phone: no client, and nothing ever shows.
    AD(engine::Engine& eng, platform::MediationAds* mediation, platform::MobileAds* mobile,
       Settings settings);
    ~AD() override;
    AD(const AD&) = delete;
    AD& operator=(const AD&) = delete;

    // AdService
    void LoadOpenAd() override;
    void ShowOpenAd() override;
    bool IsShowingAd() const override { return isShowingAd; }
    void IsLoadNativeAd() override;
    bool AdExists() const override { return configclient != nullptr; }
    bool IsBannerLoaded() const override;
    float UIBannerAdHeight() const override;
    void SetBannerViewState(bool shown) override;
    bool IsLoadingShow() const override;
    void RequestInterstitial() override { hasInterstitialAdRequest = true; }
    void CheckInterstitialAdRequest() override;
    void SetPauseType(int type) override { pauseType = type; }
    void ResetPauseType() override { pauseType = 0; }
    void Cache() override;
    bool HasRewardAd() const override { return HasCache(false); }
    void TryShowRewardAd(std::function<void()> watched) override;
    bool HasSpinRewardAd() const override { return HasCache(true); }

    // The facade installed in the attached game's services, or null.
    static AD* Current();

    // The facade's own operations (the resume interstitial and the tests reach them).
    void Update();  // the per-frame step: start-up wait, queue, periodic reward check
    void AfterInit();
    bool HasCache(bool span) const;
    void TryShowInterstitialAd();
    // Shows the interstitial; with a callback the show runs without blocking and the callback
    // gets its result on the main thread.
    bool ShowFullAd(int placement, std::function<void(bool)> callback = {});
    bool IsInterstitialLoaded(int placement);
    // The level-end and resume interstitials' spacing, as the full-ads strategy keeps it: enough
    // levels and 30 s since the last full-screen ad of this run.
    bool AllowToShowInterstitialAD(int level) const;
    // A full-screen ad was shown now; the level-end one also tells the levels completed.
    void NotifyFullAdsShow(std::optional<int> level = std::nullopt);
    ConfigUtility::AdHandler& waitForRunInMainThread() { return queue_; }

    std::unique_ptr<ConfigUtility::IConfigUtilityClient> configclient;
    std::atomic<bool> isMiniGameReward{false};
    std::atomic<bool> loadFlag{false};
    std::atomic<int> pauseType{0};
    std::atomic<bool> hasCache{false};
    std::atomic<bool> jilizcfinish{false};
    std::atomic<bool> isShowingAd{false};
    std::atomic<bool> afterInitRan{false};
    bool hasInterstitialAdRequest = false;
    bool hasShowFullAds = false;
    // The next earned reward runs this instead of the reward popup (main thread only).
    std::function<void()> nextForceRewardAction;

private:
    class MobileListener;
    void RewardAction();
    void AdRewarded();
    void OnRewardVideoClosed();
    void userEarnedRewardCallback();
    void LoadBanner();
    void LoadRewardInter();
    void LogVideoShow();
    void LogFullAdShow(int level);
    void CheckRewardAdCache();
    void Init();
    void ShowCover(bool shown);
    double now() const;

    engine::Engine& engine_;
    platform::MediationAds* mediation_;
    platform::MobileAds* mobile_;
    const Settings settings_;
    ConfigUtility::AdHandler queue_;
    std::shared_ptr<MobileListener> mobileListener_;
    std::vector<engine::Subscription> sdkSubscriptions_;
    engine::Subscription frame_;
    mutable float bannerHeight = 0;
    std::atomic<bool> rewardedInterstitialHeld_{false};
    std::atomic<bool> rewardedInterstitialLoading_{false};
    std::atomic<bool> rewardedInterstitialStopped_{false};  // a load or a show failed: no more this run
    std::atomic<bool> openAdHeld_{false};
    double nextRewardCheck_ = 0;
    struct PendingShow {
        std::shared_future<bool> answer;
        std::function<void(bool)> callback;
        double deadline;
    };
    std::optional<PendingShow> pendingShow_;
    int fullScreenShows_ = 0;  // ads on screen, the app in the background meanwhile
};
