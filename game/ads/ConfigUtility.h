#pragma once
// The game's client of the ad-mediation and configuration SDK: banner, interstitial and reward
// video. The SDK answers on its own threads; the listener proxies raise those answers as events
// on that thread, so handlers must be thread-safe or hand their work to the main thread.
//
// Questions that need the SDK's UI thread (is an ad loaded, show an ad) are posted to it and the
// main thread waits for the answer of that one call, never longer than a bounded wait: a UI
// thread that does not answer in time counts as "no".
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Event.h"
#include "platform/ads/MediationAds.h"

namespace ConfigUtility {

enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50 = 2,
    Banner_Height_90 = 3,
    Banner_320_50 = 4,
    Banner_768_90 = 5,
    Banner_Adaptive = 6
};
enum class BannerPosition { Top = 1, Bottom = 2 };

// The events of one ad format, raised on the SDK's thread (each only when it has handlers).
struct AdListenerEvents {
    engine::Event<> OnSuccess;
    engine::Event<std::string> OnFailure;
    engine::Event<> OnClick;
    engine::Event<> OnShow;
    engine::Event<> OnDismiss;
    engine::Event<> OnFinishWithReward;  // reward video only
};
using BannerAdListener = AdListenerEvents;
using InterstitialAdListener = AdListenerEvents;
using RewardVideoAdListener = AdListenerEvents;

// The ad configuration the game ships, handed to the SDK until its configuration centre answers.
std::string LocalAdConfig(std::string_view bannerId, std::string_view interstitialId,
                          std::string_view rewardId);

// A stand-in for the phone's UI thread: runs posted work in order on one thread of its own.
class SdkUiThread {
public:
    SdkUiThread();
    ~SdkUiThread();
    SdkUiThread(const SdkUiThread&) = delete;
    SdkUiThread& operator=(const SdkUiThread&) = delete;
    void Post(std::function<void()> work);

private:
    void run();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> work_;
    bool stopping_ = false;
    std::thread thread_;
};

class IConfigUtilityClient {
public:
    virtual ~IConfigUtilityClient() = default;

    BannerAdListener bannerListener;
    InterstitialAdListener interadListener;
    RewardVideoAdListener rewardListener;

    // Starts the SDK; `callback` runs once on the main thread when its start-up wait has ended.
    virtual void initialize(std::function<void()> callback) = 0;
    // The start-up wait, one step per frame on the main thread.
    virtual void Step(double deltaSeconds) = 0;

    virtual int getSuggestBannerAdHeight() = 0;
    virtual void ShowBanner(int placement, BannerPosition position) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition position) = 0;
    virtual bool IsBannerLoaded() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placement) = 0;
    virtual bool ShowInterstitial(int placement) = 0;
    // The same show without blocking: the answer arrives later (poll it from the main thread).
    virtual std::shared_future<bool> ShowInterstitialCo(int placement) = 0;

    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual bool ShowRewardAd() = 0;

    virtual void CleanUp() = 0;
};

class ConfigUtilityClient : public IConfigUtilityClient {
public:
    struct Settings {
        std::string domain = "config.orvanta.example";  // "ads.configDomain"
        std::string bannerId = "orvanta-banner";        // "ads.bannerUnitId"
        std::string interstitialId = "orvanta-inter";   // "ads.interstitialUnitId"
        std::string rewardId = "orvanta-reward";        // "ads.rewardUnitId"
        bool configUpdatePending = false;               // the configuration centre is fetching
        std::chrono::milliseconds answerWait{2000};     // longest wait for the UI thread
    };

    ConfigUtilityClient(platform::MediationAds& sdk, Settings settings);
    ~ConfigUtilityClient() override;

    void initialize(std::function<void()> callback) override;
    void Step(double deltaSeconds) override;

    int getSuggestBannerAdHeight() override;
    void ShowBanner(int placement, BannerPosition position) override;
    void SetBannerVisibility(bool show) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ForceUpdateBannerPosition(BannerPosition position) override;
    bool IsBannerLoaded() override;

    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placement) override;
    bool ShowInterstitial(int placement) override;
    std::shared_future<bool> ShowInterstitialCo(int placement) override;

    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    bool ShowRewardAd() override;

    void CleanUp() override;

    // The ad objects' creation: once, whichever of the configuration update and the time-out
    // comes first (later calls only log).
    void initialAdManager();
    bool adCreatingFinished() const { return adCreatingFinished_; }
    const std::string& localConfig() const { return localConfig_; }

    // Asks the UI thread and waits for this call's answer, at most the bounded wait; false when
    // asked off the main thread or not answered in time.
    bool Ask(std::string_view what, std::function<bool()> question);
    // Runs on the UI thread without waiting.
    void PostToUiThread(std::function<void()> work) { uiThread_->Post(std::move(work)); }

private:
    class Listener;

    platform::MediationAds& sdk_;
    const Settings settings_;
    const std::thread::id mainThread_;
    std::string localConfig_;
    std::function<void()> initializeCallback_;
    bool isInitialed_ = false;
    BannerSize preferedBannerSize_ = BannerSize::Banner_Adaptive;
    std::atomic<bool> adCreating_{false};
    std::atomic<bool> adCreatingFinished_{false};
    std::atomic<bool> maxFinished_{false};
    bool waiting_ = false;
    bool creationTimedOut_ = false;
    double elapsed_ = 0;
    double timeout_ = 0;
    std::shared_ptr<Listener> listener_;
    std::unique_ptr<SdkUiThread> uiThread_;  // last: stopped first, while the rest still exists
};

}  // namespace ConfigUtility
