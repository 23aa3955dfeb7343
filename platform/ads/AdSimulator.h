#pragma once
// The part both simulated SDKs share: ads that load after a delay and fill or fail, are shown
// once, and report to the listener on the simulator's own thread, in the order they happen.
// A full-screen ad stays on the screen given (see AdScreen) until the player closes it; a
// video earns its reward only when watched to the end.
// The thread is stopped and joined on destruction; events not yet delivered are dropped.
// Never destroy a simulator from inside one of its callbacks.
#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Settings.h"
#include "platform/ads/AdListener.h"
#include "platform/ads/AdScreen.h"

namespace platform {

struct AdSimulatorSettings {
    double loadDelaySeconds = 1.0;  // "ads.loadDelay"
    bool fill = true;               // "ads.fill": false makes every load fail
    bool reward = true;             // "ads.rewardOutcome": "reward", or "skip" for a video closed early
    int bannerHeight = 150;         // "ads.bannerHeight", pixels

    static AdSimulatorSettings fromSettings(const engine::Settings& settings);
};

class AdSimulator {
public:
    // Without a screen a full-screen ad closes at once, watched.
    explicit AdSimulator(AdSimulatorSettings settings, std::shared_ptr<AdScreen> screen = nullptr);
    ~AdSimulator();
    AdSimulator(const AdSimulator&) = delete;
    AdSimulator& operator=(const AdSimulator&) = delete;

    void setListener(std::shared_ptr<AdListener> listener);
    // Nothing happens while the format is loading or loaded already.
    void load(AdFormat format);
    // Fails the load at once, without the delay (an SDK refusing a request).
    void failLoad(AdFormat format, std::string error);
    bool isLoaded(AdFormat format) const;
    // Uses up a loaded ad and reports it shown, then rewarded and closed as the format does.
    bool show(AdFormat format);
    const AdSimulatorSettings& settings() const { return settings_; }

private:
    enum class State { Idle, Loading, Loaded };
    using Clock = std::chrono::steady_clock;

    void post(Clock::duration delay, std::function<void()> work);
    void deliver(const std::function<void(AdListener&)>& call);
    void finishLoad(AdFormat format);
    void finishShow(AdFormat format, bool watched);
    void run();

    // Lets a screen's late close find out whether the simulator is still there.
    struct Alive {
        explicit Alive(AdSimulator* s) : simulator(s) {}
        std::mutex mutex;
        AdSimulator* simulator;
    };

    const AdSimulatorSettings settings_;
    const std::shared_ptr<AdScreen> screen_;
    const std::shared_ptr<Alive> alive_ = std::make_shared<Alive>(this);
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> queue_;
    std::array<State, kAdFormatCount> states_{};
    std::shared_ptr<AdListener> listener_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above is in place
};

}  // namespace platform
