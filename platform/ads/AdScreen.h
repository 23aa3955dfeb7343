#pragma once
// Where a simulated SDK shows its full-screen ads: the game draws them (a full-screen panel with
// a close button) and reports when the player has closed one. On a phone the SDK draws its own.
#include <functional>
#include <memory>
#include <mutex>

#include "platform/ads/AdFormat.h"

namespace platform {

class AdScreen {
public:
    virtual ~AdScreen() = default;
    // Called on the simulator's thread as the ad starts. `closed` is called exactly once, from
    // any thread, when the player closes it: with true when a video was watched to its end.
    virtual void present(AdFormat format, std::function<void(bool watched)> closed) = 0;
};

// The one screen both simulators present on, made before the game is there to draw: until the
// game provides its panel (and again after it has gone), an ad closes at once, watched.
class AdScreenRelay : public AdScreen {
public:
    void setPresenter(std::shared_ptr<AdScreen> presenter);
    void present(AdFormat format, std::function<void(bool watched)> closed) override;

private:
    std::mutex mutex_;
    std::shared_ptr<AdScreen> presenter_;
    bool warned_ = false;
};

}  // namespace platform
