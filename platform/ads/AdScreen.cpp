/*
 * Hands each ad to the presenter set at that moment, or closes it at once as watched.
 */
#include "platform/ads/AdScreen.h"

#include "engine/core/Log.h"

namespace platform {

void AdScreenRelay::setPresenter(std::shared_ptr<AdScreen> presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

void AdScreenRelay::present(AdFormat format, std::function<void(bool watched)> closed) {
    std::shared_ptr<AdScreen> presenter;
    {
        std::lock_guard lock(mutex_);
        presenter = presenter_;
        if (!presenter && !warned_) {
            warned_ = true;
            engine::Log::warning("Ads", "no screen to show ads on: each closes at once, watched");
        }
    }
    // Runs outside the lock, so a presenter may call back into the relay; the local pointer keeps
    // it alive if setPresenter replaces it meanwhile.
    if (presenter)
        presenter->present(format, std::move(closed));
    else
        closed(true);
}

}  // namespace platform
