/*
 * Runs the ad client over the mediation SDK: it builds the local configuration, starts the SDK,
 * and turns its reports into per-format events. initialize() arms a wait that Step() carries on:
 * once the time-out passes, initialAdManager() checks the SDK on the UI thread, and its atomic
 * flags let Step() end the wait and run the callback. Interstitial and reward loads are posted to
 * the UI thread without waiting, while questions and blocking shows go through Ask(), which waits
 * for a bounded time. Showing and hiding the banner calls the SDK directly on the caller's thread.
 */
#include "game/ads/ConfigUtility.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ConfigUtility {
namespace {
constexpr std::string_view kTag = "Ads";
// Past the time-out for the configuration update, the SDK gets this long to finish starting.
constexpr double kFinalWait = 3.0;
constexpr double kConfigUpdateWait = 3.0;

void raise(const engine::Event<>& event) {
    if (event.size() > 0) event.raise();
}
}  // namespace

// The ordered JSON type keeps the keys in the order they are set here. Banner and interstitial ids
// are wrapped in a one-entry priority list, so id "b" becomes
// {"type":"priority","ad":[{"type":"google","id":"b"}]}, while the reward id goes into a plain
// object.
std::string LocalAdConfig(std::string_view bannerId, std::string_view interstitialId,
                          std::string_view rewardId) {
    using nlohmann::ordered_json;
    auto priority = [](std::string_view id) {
        return ordered_json{{"type", "priority"},
                            {"ad", ordered_json::array({{{"type", "google"}, {"id", id}}})}};
    };
    ordered_json ad;
    ad["_config"] = ordered_json::array({{{"type", "mediation"}, {"network", "admob"}}});
    ad["banner"] = priority(bannerId);
    ad["inter"] = priority(interstitialId);
    ad["_rewarded"] = {{"type", "google"}, {"id", rewardId}};
    return ordered_json{{"ad", ad}}.dump();
}

// SdkUiThread

SdkUiThread::SdkUiThread() : thread_([this] { run(); }) {}

// Stopping wins over queued work: run() returns as soon as it sees the flag, so the join waits
// only for the item in progress, and items still queued are dropped unrun.
SdkUiThread::~SdkUiThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkUiThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    wake_.notify_all();
}

void SdkUiThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (stopping_) return;
        auto work = std::move(work_.front());
        work_.pop_front();
        // Work runs unlocked, so other threads and the work itself can post more meanwhile.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::error(kTag, std::string("SDK UI thread: ") + e.what());
        }
        lock.lock();
    }
}

// The SDK's reports, raised as the events of the format they concern. Detached when the client
// goes, so a report still on its way reaches nothing.
class ConfigUtilityClient::Listener : public platform::AdListener {
public:
    explicit Listener(IConfigUtilityClient& client) : client_(&client) {}
    // Takes the lock that with() holds during a handler, so on return no handler is running and
    // none will start for this client. It must not be called from inside a handler, because the
    // mutex is not recursive.
    void detach() {
        std::lock_guard lock(mutex_);
        client_ = nullptr;
    }

    void onAdLoaded(platform::AdFormat format) override {
        with(format, [&](AdListenerEvents& events) {
            if (format == platform::AdFormat::Banner) engine::Log::debug(kTag, "banner ad loaded");
            if (format == platform::AdFormat::Interstitial) engine::Log::debug(kTag, "inter ad loaded");
            if (format == platform::AdFormat::RewardedVideo) engine::Log::debug(kTag, "reward ad loaded");
            raise(events.OnSuccess);
        });
    }
    void onAdLoadFailed(platform::AdFormat format, const std::string& error) override {
        with(format, [&](AdListenerEvents& events) {
            if (format == platform::AdFormat::Interstitial)
                engine::Log::debug(kTag, "inter ad failed to load");
            if (format == platform::AdFormat::RewardedVideo)
                engine::Log::debug(kTag, "reward ad failed to load");
            if (events.OnFailure.size() > 0) events.OnFailure.raise(error);
        });
    }
    void onAdShown(platform::AdFormat format) override {
        with(format, [](AdListenerEvents& events) { raise(events.OnShow); });
    }
    void onAdRewarded(platform::AdFormat format) override {
        with(format, [](AdListenerEvents& events) { raise(events.OnFinishWithReward); });
    }
    void onAdClosed(platform::AdFormat format) override {
        with(format, [](AdListenerEvents& events) { raise(events.OnDismiss); });
    }

private:
    template <class F>
    void with(platform::AdFormat format, F&& f) {
        std::lock_guard lock(mutex_);
        if (!client_) return;
        switch (format) {
            case platform::AdFormat::Banner:
                return f(client_->bannerListener);
            case platform::AdFormat::Interstitial:
                return f(client_->interadListener);
            case platform::AdFormat::RewardedVideo:
                return f(client_->rewardListener);
            default:
                return;  // native ads are not created
        }
    }

    std::mutex mutex_;
    IConfigUtilityClient* client_;
};

// ConfigUtilityClient

ConfigUtilityClient::ConfigUtilityClient(platform::MediationAds& sdk, Settings settings)
    : sdk_(sdk),
      settings_(std::move(settings)),
      mainThread_(std::this_thread::get_id()),
      listener_(std::make_shared<Listener>(*this)),
      uiThread_(std::make_unique<SdkUiThread>()) {}

ConfigUtilityClient::~ConfigUtilityClient() {
    // The SDK must outlive the client: it is used here, and by UI-thread work still running until
    // the reset below.
    sdk_.setListener(nullptr);
    listener_->detach();
    uiThread_.reset();  // finishes what is running before the members it uses go
}

void ConfigUtilityClient::initialize(std::function<void()> callback) {
    if (isInitialed_) {
        engine::Log::warning(kTag, "the ad SDK client is initialised once; ignored");
        return;
    }
    initializeCallback_ = std::move(callback);
    isInitialed_ = true;
    localConfig_ = LocalAdConfig(settings_.bannerId, settings_.interstitialId, settings_.rewardId);
    engine::Log::debug(kTag, localConfig_);
    // Set before the start, so reports made during it already have a listener.
    sdk_.setListener(listener_);
    sdk_.initialize(settings_.domain, localConfig_);
    // With no update pending, the first Step() with a positive delta starts the creation, and the
    // wait ends at the latest on the first step past 3 s; with one pending the marks are 3 s and 6
    // s.
    timeout_ = settings_.configUpdatePending ? kConfigUpdateWait : 0;
    elapsed_ = 0;
    waiting_ = true;
}

void ConfigUtilityClient::Step(double deltaSeconds) {
    if (!waiting_) return;
    elapsed_ += deltaSeconds;
    if (elapsed_ > timeout_ && !creationTimedOut_) {
        creationTimedOut_ = true;
        engine::Log::debug(kTag, "timeout for wait config update");
        initialAdManager();
    }
    // Gives up waiting and sets both flags even if the SDK never reported ready, so the callback
    // still runs and the interstitial calls are no longer refused outright.
    if (elapsed_ > timeout_ + kFinalWait && !(adCreatingFinished_ && maxFinished_)) {
        engine::Log::debug(kTag, "final timeout for wait initialAdManager");
        adCreatingFinished_ = true;
        maxFinished_ = true;
    }
    if (adCreatingFinished_ && maxFinished_) {
        waiting_ = false;
        if (auto callback = std::exchange(initializeCallback_, nullptr)) callback();
    }
}

void ConfigUtilityClient::initialAdManager() {
    if (adCreating_.exchange(true)) {
        engine::Log::debug(kTag, "Enter initialAdManager");
        return;
    }
    PostToUiThread([this] {
        try {
            if (sdk_.isInitialized()) {
                engine::Log::debug(kTag, "max finished");
                maxFinished_ = true;
            }
        } catch (const std::exception& e) {
            engine::Log::error(kTag, std::string("ad creation failed: ") + e.what());
        }
        // Set even when the check throws or the SDK is not ready: it means the attempt has ended,
        // not that it succeeded. With maxFinished_ still false, Step() goes on to the final
        // time-out.
        adCreatingFinished_ = true;
    });
}

bool ConfigUtilityClient::Ask(std::string_view what, std::function<bool()> question) {
    // The main thread is the one that built the client. Refusing others also keeps work on the UI
    // thread from waiting for an answer only that thread could give.
    if (std::this_thread::get_id() != mainThread_) {
        engine::Log::error(kTag, std::string(what) + " asked off the main thread; answered no");
        return false;
    }
    // Shared because std::function needs a copyable target and a packaged_task can only be moved.
    auto task = std::make_shared<std::packaged_task<bool()>>(std::move(question));
    std::future<bool> answer = task->get_future();
    PostToUiThread([task] { (*task)(); });
    // A time-out gives up only the wait: the posted question still runs later, so a show answered
    // no can yet put its ad on screen.
    if (answer.wait_for(settings_.answerWait) != std::future_status::ready) {
        engine::Log::warning(kTag, std::string(what) + ": the SDK did not answer in time; answered no");
        return false;
    }
    try {
        return answer.get();
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string(what) + " failed: " + e.what());
        return false;
    }
}

int ConfigUtilityClient::getSuggestBannerAdHeight() {
    return sdk_.bannerHeight();
}

void ConfigUtilityClient::ShowBanner(int, BannerPosition) {
    sdk_.showBanner();
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (show)
        sdk_.showBanner();
    else
        sdk_.hideBanner();
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    if (isInitialed_)
        engine::Log::error(kTag,
                           "SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
    preferedBannerSize_ = size;
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition) {
    // The desktop banner always sits at the bottom.
}

bool ConfigUtilityClient::IsBannerLoaded() {
    return Ask("IsBannerLoaded", [this] { return sdk_.isLoaded(platform::AdFormat::Banner); });
}

void ConfigUtilityClient::LoadInterstitial() {
    PostToUiThread([this] { sdk_.load(platform::AdFormat::Interstitial); });
}

bool ConfigUtilityClient::IsInterstitialLoaded(int) {
    // Until the creation attempt has ended the answer is no at once, without holding up the main
    // thread for as long as answerWait.
    if (!adCreatingFinished_) {
        engine::Log::debug(kTag, "initial error");
        return false;
    }
    return Ask("IsInterstitialLoaded", [this] { return sdk_.isLoaded(platform::AdFormat::Interstitial); });
}

bool ConfigUtilityClient::ShowInterstitial(int) {
    if (!adCreatingFinished_) {
        engine::Log::debug(kTag, "initial error");
        return false;
    }
    return Ask("ShowInterstitial", [this] { return sdk_.show(platform::AdFormat::Interstitial); });
}

// The creation flag is read when the task runs on the UI thread, not at the call. An exception
// from the SDK, or the client's destruction before the task has run, reaches the caller as an
// exception from the future's get().
std::shared_future<bool> ConfigUtilityClient::ShowInterstitialCo(int) {
    auto task = std::make_shared<std::packaged_task<bool()>>(
        [this] { return adCreatingFinished_ && sdk_.show(platform::AdFormat::Interstitial); });
    std::shared_future<bool> answer = task->get_future().share();
    PostToUiThread([task] { (*task)(); });
    return answer;
}

void ConfigUtilityClient::LoadRewardVideo() {
    PostToUiThread([this] { sdk_.load(platform::AdFormat::RewardedVideo); });
}

bool ConfigUtilityClient::IsRewardLoaded() {
    return Ask("IsRewardLoaded", [this] { return sdk_.isLoaded(platform::AdFormat::RewardedVideo); });
}

bool ConfigUtilityClient::ShowRewardAd() {
    return Ask("ShowRewardAd", [this] { return sdk_.show(platform::AdFormat::RewardedVideo); });
}

// Ends the SDK's reports but leaves the UI thread running, so posted work is still carried out
// until the destructor stops it.
void ConfigUtilityClient::CleanUp() {
    sdk_.hideBanner();
    sdk_.setListener(nullptr);
}

}  // namespace ConfigUtility
