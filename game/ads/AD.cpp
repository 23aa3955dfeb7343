/*
 * Runs the game's ads over two SDKs: a mediation client for banners, interstitials and reward
 * videos, and a mobile-ads SDK for app-open and rewarded interstitial ads. SDK reports can arrive
 * on another thread, so they set flags at once and queue the rest, which Update runs on the main
 * thread. A reward show goes from TryShowRewardAd through the earned report to RewardAction, and
 * its close then clears the pay-out and tells the rewards service. Without both SDKs the mediation
 * client stays null, and the methods that need it return early.
 */
#include "game/ads/AD.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/GameServices.h"
#include "game/ads/PauseADLoadingShow.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/layout/GameCanvasMatch.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/PlatformContext.h"
#include "game/core/util/TimeConvertTool.h"

namespace {
constexpr std::string_view kTag = "Ads";
// A show without blocking that the SDK never answers counts as not shown after this long.
constexpr double kShowAnswerWait = 5;
using platform::AdFormat;
}  // namespace

// The values already in `out` are passed as the fallbacks, so a missing key keeps the built-in
// one.
AD::Settings AD::Settings::fromSettings(const engine::Settings& s) {
    Settings out;
    out.RewardInterAdUnitId = s.getString("ads.rewardInterUnitId", out.RewardInterAdUnitId);
    out.OpenAdUnitId = s.getString("ads.openAdUnitId", out.OpenAdUnitId);
    auto& c = out.client;
    c.domain = s.getString("ads.configDomain", c.domain);
    c.bannerId = s.getString("ads.bannerUnitId", c.bannerId);
    c.interstitialId = s.getString("ads.interstitialUnitId", c.interstitialId);
    c.rewardId = s.getString("ads.rewardUnitId", c.rewardId);
    return out;
}

// The mobile-ads SDK's reports, on its thread: flags here, the rest through the queue.
class AD::MobileListener : public platform::AdListener {
public:
    explicit MobileListener(AD& ad) : ad_(&ad) {}
    // Waits for a report that is still running, since that holds the mutex; later reports find
    // null and do nothing. The SDK may hold the shared listener longer than AD lives.
    void detach() {
        std::lock_guard lock(mutex_);
        ad_ = nullptr;
    }

    void onAdLoaded(AdFormat format) override {
        with([&](AD& ad) {
            if (format == AdFormat::AppOpen) {
                // The queue belongs to the same AD and is run from its Update, so capturing `ad`
                // by reference is enough.
                ad.queue_.ExecuteOnMainThread([&ad] {
                    ad.openAdHeld_ = true;
                    ShareClass::onOpenAdLoaded.raise();
                });
            } else if (format == AdFormat::RewardedInterstitial) {
                ad.rewardedInterstitialLoading_ = false;
                ad.rewardedInterstitialHeld_ = true;
                ad.queue_.ExecuteOnMainThread([] { ShareClass::AdbtnEvent.raise(); });
            }
        });
    }
    void onAdLoadFailed(AdFormat format, const std::string& error) override {
        with([&](AD& ad) {
            engine::Log::error(kTag,
                               std::string(platform::adFormatName(format)) + " failed to load: " + error);
            if (format == AdFormat::RewardedInterstitial) {
                ad.rewardedInterstitialLoading_ = false;
                // LoadRewardInter returns early once this is set, so a failed load is not followed
                // by another try.
                ad.rewardedInterstitialStopped_ = true;
            }
        });
    }
    void onAdShown(AdFormat format) override {
        with([&](AD& ad) {
            if (format == AdFormat::AppOpen) {
                engine::Log::debug(kTag, "Displayed app open ad");
                // Set straight away, so ShowOpenAd turns down a second show before the queue has
                // run.
                ad.isShowingAd = true;
            } else {
                engine::Log::debug(kTag, "Rewarded interstitial ad has presented.");
            }
            ad.queue_.ExecuteOnMainThread([&ad] { ad.ShowCover(true); });
        });
    }
    void onAdRewarded(AdFormat format) override {
        with([&](AD& ad) {
            if (format == AdFormat::RewardedInterstitial) ad.userEarnedRewardCallback();
        });
    }
    void onAdClosed(AdFormat format) override {
        with([&](AD& ad) {
            if (format == AdFormat::AppOpen) {
                engine::Log::debug(kTag, "Closed app open ad");
                ad.openAdHeld_ = false;
                ad.isShowingAd = false;
            } else {
                engine::Log::debug(kTag, "Rewarded interstitial ad has dismissed presentation.");
                ad.queue_.ExecuteOnMainThread([&ad] {
                    // The reward of this show, queued before its close, has run by now.
                    ad.nextForceRewardAction = nullptr;
                    if (!ad.isMiniGameReward)
                        GameServices::current().rewards->RewardVideoClosed(ad.jilizcfinish);
                    // The held flag was cleared when the show began, so this can load the next ad.
                    ad.LoadRewardInter();
                });
            }
            // Queued after the closing work above, so the rewards service hears of the close
            // before the engine resumes.
            ad.queue_.ExecuteOnMainThread([&ad] { ad.ShowCover(false); });
        });
    }

private:
    // Holds the mutex while `f` runs, so AD cannot finish its destructor in the middle of a
    // report. The mutex is not recursive: `f` must not do anything that makes the SDK report again
    // on the same thread. Queued work runs later, outside the lock.
    template <class F>
    void with(F&& f) {
        std::lock_guard lock(mutex_);
        if (ad_) f(*ad_);
    }
    std::mutex mutex_;
    AD* ad_;
};

// Init comes last because it hands the listener to the SDK and may start loading, which needs the
// members and the frame subscription in place.
AD::AD(engine::Engine& eng, platform::MediationAds* mediation, platform::MobileAds* mobile, Settings settings)
    : engine_(eng),
      mediation_(mediation),
      mobile_(mobile),
      settings_(std::move(settings)),
      mobileListener_(std::make_shared<MobileListener>(*this)) {
    frame_ = engine::Subscription(eng.beforeUpdate, [this] { Update(); });
    Init();
}

// The SDK is first told to drop the listener, then detach() deals with a report already on its
// way. The subscriptions go before the client whose events they listen to.
AD::~AD() {
    if (mobile_) mobile_->setListener(nullptr);
    mobileListener_->detach();
    sdkSubscriptions_.clear();
    if (configclient) configclient->CleanUp();
    configclient.reset();  // the engine may be gone already: it is not touched here
}

// Null when the slot holds something other than an AD, such as the Null or a test's fake.
AD* AD::Current() {
    return dynamic_cast<AD*>(&*GameServices::current().ads);
}

double AD::now() const {
    return engine_.time().realtimeSinceStartup;
}

// Leaving configclient null is how "no ads" is remembered. The listener and the banner size are
// set before initialize, whose callback may start loading at once.
void AD::Init() {
    engine::Log::debug(kTag, "AD Init");
    if (ShareClass::IfNotAndroid() || !mediation_ || !mobile_) {
        engine::Log::info(kTag, "no ad SDKs on this device: no ad will show");
        return;
    }
    mobile_->setListener(mobileListener_);
    configclient = std::make_unique<ConfigUtility::ConfigUtilityClient>(*mediation_, settings_.client);
    configclient->SetPreferedBannerSize(ConfigUtility::BannerSize::Banner_Adaptive);
    configclient->initialize([this] { AfterInit(); });
    // Makes the first cache check due at the next Update.
    nextRewardCheck_ = now();
}

// Later calls of the initialize callback stop at the exchange; a second pass would subscribe
// everything twice and pay each reward twice. A nonzero hsales skips the banner and interstitials,
// but reward ads still load.
void AD::AfterInit() {
    if (afterInitRan.exchange(true)) return;
    auto& client = *configclient;
    if (PrefKeys::hsales.GetInt() == 0) {
        LoadBanner();
        client.LoadInterstitial();
        // Just a flag, so it is set where the report arrives. pauseType 2 marks a show begun by
        // TryShowInterstitialAd.
        sdkSubscriptions_.emplace_back(client.interadListener.OnDismiss, [this] {
            if (!isMiniGameReward && pauseType == 2) loadFlag = false;
        });
    }
    // A full-screen ad of the mediation SDK sends the app to the background until it closes.
    for (auto* listener : {&client.interadListener, &client.rewardListener}) {
        sdkSubscriptions_.emplace_back(listener->OnShow,
                                       [this] { queue_.ExecuteOnMainThread([this] { ShowCover(true); }); });
        sdkSubscriptions_.emplace_back(listener->OnDismiss,
                                       [this] { queue_.ExecuteOnMainThread([this] { ShowCover(false); }); });
    }
    LoadRewardInter();
    sdkSubscriptions_.emplace_back(client.rewardListener.OnFinishWithReward, [this] {
        if (!isMiniGameReward) queue_.ExecuteOnMainThread([this] { AdRewarded(); });
    });
    sdkSubscriptions_.emplace_back(client.rewardListener.OnDismiss,
                                   [this] { queue_.ExecuteOnMainThread([this] { OnRewardVideoClosed(); }); });
    sdkSubscriptions_.emplace_back(client.rewardListener.OnFailure, [](const std::string&) {});
    // Asked for after the reward handlers are in place, so an early report finds them.
    client.LoadRewardVideo();
}

// The client steps before the queue runs, so what it reports during Step is handled in the same
// frame.
void AD::Update() {
    if (configclient) configclient->Step(engine_.time().unscaledDeltaTime);
    queue_.RunAll();
    if (pendingShow_) {
        const bool ready =
            pendingShow_->answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // Ends the wait on an answer or at the deadline: a show asked for at 100 s counts as not
        // shown from 105 s on.
        if (ready || now() >= pendingShow_->deadline) {
            // Moved out and cleared before the callback runs, so the callback may itself start
            // another show.
            PendingShow show = std::move(*pendingShow_);
            pendingShow_.reset();
            // get() is reached only when the answer is there; otherwise it would block the frame.
            const bool shown = ready && show.answer.get();
            if (show.callback) show.callback(shown);
        }
    }
    if (configclient && now() >= nextRewardCheck_) {
        nextRewardCheck_ = now() + kRewardCheckInterval;
        CheckRewardAdCache();
    }
}

// Once the reward count reaches the limit the timed check stops. With a limit of 5, counts 0 to 4
// still refresh the cache.
void AD::CheckRewardAdCache() {
    if (PrefKeys::jilibofangnum.GetInt() < chelue::freenumb) Cache();
}

// hasCache covers the mediation client's reward video alone; the held rewarded interstitial has
// its own flag. The event is raised even if nothing changed.
void AD::Cache() {
    if (!configclient) return;
    hasCache = configclient->IsRewardLoaded();
    ShareClass::AdbtnEvent.raise();
}

// `span` skips the count limit. With a limit of 3 and a count of 3, HasCache(false) is false,
// while HasCache(true) is true if either kind of ad is ready.
bool AD::HasCache(bool span) const {
    if (!span && PrefKeys::jilibofangnum.GetInt() >= chelue::freenumb) return false;
    return hasCache || rewardedInterstitialHeld_;
}

void AD::LoadBanner() {
    if (PrefKeys::hsales.GetInt() != 0 || !configclient) return;
    const platform::Device* device = PlatformContext::device();
    if (device && device->brand() == "Sony") return;
    configclient->ShowBanner(0, ConfigUtility::BannerPosition::Bottom);
}

// The exchange lets one load run at a time, even if two callers arrive together. The loaded and
// failed reports clear the flag.
void AD::LoadRewardInter() {
    if (!mobile_ || !configclient || rewardedInterstitialStopped_ || rewardedInterstitialHeld_) return;
    if (rewardedInterstitialLoading_.exchange(true)) return;
    mobile_->load(AdFormat::RewardedInterstitial, settings_.RewardInterAdUnitId);
}

// Prefers the mediation client's reward video and falls back to the held rewarded interstitial.
// `watched` is kept until the reward is earned; if no show starts, it is dropped without being
// run.
void AD::TryShowRewardAd(std::function<void()> watched) {
    pauseType = 1;
    // Cleared per show, so the close can tell whether this one earned its reward.
    jilizcfinish = false;
    // A show that starts without its own pay-out must not run the one of an earlier show.
    nextForceRewardAction = std::move(watched);
    if (hasCache && configclient) {
        // Used up before the show; a later Cache() finds out whether another video is loaded.
        hasCache = false;
        if (!configclient->ShowRewardAd()) {
            nextForceRewardAction = nullptr;
            return;
        }
        LogVideoShow();
        PauseADLoadingShow::isFullScreenAdShowing = false;
    } else if (!rewardedInterstitialHeld_ || !mobile_) {
        nextForceRewardAction = nullptr;
        engine::Log::debug(kTag, "No reward interstitial ad cached");
    } else {
        LogVideoShow();
        pauseType = 1;
        // Cleared before the show because LoadRewardInter refuses to load while an ad is still
        // held.
        rewardedInterstitialHeld_ = false;
        if (!mobile_->show(AdFormat::RewardedInterstitial)) {
            engine::Log::error(kTag, "the held rewarded interstitial did not show");
            nextForceRewardAction = nullptr;
            rewardedInterstitialStopped_ = true;
        }
    }
    ShareClass::AdbtnEvent.raise();
}

// Runs on the SDK's thread. The earned flag is set right away and the pay-out is queued, ahead of
// the close that is reported afterwards.
void AD::userEarnedRewardCallback() {
    jilizcfinish = true;
    PauseADLoadingShow::isFullScreenAdShowing = false;
    if (!isMiniGameReward) queue_.ExecuteOnMainThread([this] { RewardAction(); });
}

// The mediation client's counterpart, already on the main thread when it runs.
void AD::AdRewarded() {
    jilizcfinish = true;
    RewardAction();
}

// Pays one earned reward: the coin spin has first claim, then the action given to TryShowRewardAd,
// and the claim panel opens if there was none.
void AD::RewardAction() {
    // The coin spin's second chance pays its own prize, outside the free-coins cool-down and count.
    if (GameServices::current().rewards->CoinSpinTakesReward()) {
        nextForceRewardAction = nullptr;
        return;
    }
    // Starts the cool-down and counts the reward: with freetime 10, a reward at 12:00 stores
    // 12:10, and a count of 2 becomes 3.
    const DateTime next =
        DateTime::FromTimePoint(DateTime::Now().ToTimePoint() + std::chrono::minutes(chelue::freetime));
    PrefKeys::Freetime.SetString(TimeConvertTool::ToTimeString(next));
    PrefKeys::jilibofangnum.SetInt(PrefKeys::jilibofangnum.GetInt() + 1);
    // Emptied before it is called, so an action that starts a new show can leave its own pay-out
    // here without losing it.
    if (auto action = std::exchange(nextForceRewardAction, nullptr)) {
        action();
        return;
    }
    GameServices::current().rewards->OpenClaimPanel();
}

void AD::OnRewardVideoClosed() {
    // The reward of this show, queued before its close, has run by now: nothing is left to pay.
    nextForceRewardAction = nullptr;
    // The flag is still false when the player closed the video before earning the reward.
    if (!isMiniGameReward) GameServices::current().rewards->RewardVideoClosed(jilizcfinish);
}

void AD::LogVideoShow() {
    auto& services = GameServices::current();
    services.analytics->LogVideoAdsShow();
    services.analytics->LogVideoAdsByLevel(quelt::model::LevelManager::GetLatestLevel());
    services.strategies->LogVideoAds();
    services.analytics->AttributionAdShown();
}

void AD::LogFullAdShow(int level) {
    auto& services = GameServices::current();
    services.analytics->AttributionAdShown();
    services.analytics->LogFullAdsShow();
    services.analytics->LogFullAdsByLevel(level);
    NotifyFullAdsShow(level);
    services.strategies->LogFullAds();
}

// The request is cleared before the try, so one that is turned down is not repeated on the next
// call.
void AD::CheckInterstitialAdRequest() {
    if (!hasInterstitialAdRequest) return;
    hasInterstitialAdRequest = false;
    TryShowInterstitialAd();
}

bool AD::AllowToShowInterstitialAD(int level) const {
    return GameServices::current().strategies->AllowToShowInterstitialAD(level);
}

void AD::NotifyFullAdsShow(std::optional<int> level) {
    GameServices::current().strategies->NotifyFullAdsShow(level);
}

// Needs the client, a high enough level, hsales at 0 and the strategy's consent. A show is logged
// only if it started, and loadFlag then stays true until the interstitial is dismissed.
void AD::TryShowInterstitialAd() {
    const int level = quelt::model::LevelManager::GetLatestLevel();
    if (!configclient || level < kFirstInterstitialLevel || PrefKeys::hsales.GetInt() != 0 ||
        !AllowToShowInterstitialAD(level))
        return;
    pauseType = 2;
    PrefKeys::HaveShowInterstitial.SetInt(1);
    loadFlag = ShowFullAd(0);
    if (loadFlag) LogFullAdShow(level);
    PauseADLoadingShow::isFullScreenAdShowing = false;
}

bool AD::IsInterstitialLoaded(int placement) {
    return configclient && configclient->IsInterstitialLoaded(placement);
}

// Without a callback the result is the SDK's direct answer. With one, true means that the show was
// asked for and the outcome follows from Update; on a false return the callback has already run
// with false.
bool AD::ShowFullAd(int placement, std::function<void(bool)> callback) {
    const bool ready = IsInterstitialLoaded(0);
    auto& analytics = *GameServices::current().analytics;
    analytics.LogFullAdsIsReady(ready);
    // Read before it is set below, so the first ready call is not logged as coming after a first
    // show.
    if (hasShowFullAds) analytics.LogFullAdsIsReadyAfterFirstShow(ready);
    if (!ready) {
        if (callback) callback(false);
        return false;
    }
    hasShowFullAds = true;
    if (!callback) return configclient->ShowInterstitial(placement);
    // One pending answer fits in pendingShow_; a second show would overwrite the first one's
    // callback.
    if (pendingShow_) {
        engine::Log::warning(kTag, "a full-screen ad is already being shown");
        callback(false);
        return false;
    }
    pendingShow_ = PendingShow{configclient->ShowInterstitialCo(placement), std::move(callback),
                               now() + kShowAnswerWait};
    return true;
}

void AD::SetBannerViewState(bool shown) {
    if (configclient) configclient->SetBannerVisibility(shown);
}

bool AD::IsBannerLoaded() const {
    return configclient && configclient->IsBannerLoaded();
}

// Converts the banner's height from screen pixels to canvas units: 120 pixels on a 2400-pixel
// screen with a 1920 canvas give 96. A height of 0 is asked for again next time; any other is
// kept. A negative canvas height stands for one not measured yet, and 1920 is used.
float AD::UIBannerAdHeight() const {
    if (!configclient) return 0;
    if (bannerHeight == 0) bannerHeight = float(configclient->getSuggestBannerAdHeight());
    const float canvas = GameCanvasMatch::canvasSize_y < 0 ? 1920.f : GameCanvasMatch::canvasSize_y;
    const float screen = engine_.screenSize().y;
    return screen > 0 ? canvas * (bannerHeight / screen) : 0;
}

bool AD::IsLoadingShow() const {
    return PauseADLoadingShow::isLoadingShow;
}

// The result comes through the listener, which marks the ad as held on the main thread.
void AD::LoadOpenAd() {
    if (!mobile_ || !configclient) return;
    mobile_->load(AdFormat::AppOpen, settings_.OpenAdUnitId);
}

void AD::ShowOpenAd() {
    if (!openAdHeld_ || isShowingAd || !mobile_) {
        engine::Log::debug(kTag, "No splash ad cached");
        return;
    }
    pauseType = 1;
    if (!mobile_->show(AdFormat::AppOpen)) {
        engine::Log::debug(kTag, "Failed to present the ad (reason: nothing loaded)");
        // Dropped after a failed show, so ShowOpenAd reports nothing cached until another load
        // succeeds.
        openAdHeld_ = false;
    }
}

void AD::IsLoadNativeAd() {
    // The SDK client creates no native-ad object, so nobody is put in the native-ad group's way.
    engine::Log::debug(kTag, "native ads are not created");
}

// Counts open shows, so overlapping ones pause the engine once: after two opens, the first close
// leaves the count at 1 and the engine paused, and the second resumes it. A close with the count
// at 0 is ignored. The count has no lock; callers reach it through the queue.
void AD::ShowCover(bool shown) {
    if (shown) {
        if (fullScreenShows_++ == 0) engine_.setPaused(true);
    } else if (fullScreenShows_ > 0) {
        if (--fullScreenShows_ == 0) engine_.setPaused(false);
    }
}
