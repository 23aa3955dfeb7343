/*
 * Keeps the requests made and the formats that count as loaded, all under one mutex. Requesting a
 * load only records it: fireLoaded() makes the format loaded, and fireLoadFailed() or a granted
 * show ends that. The listener is called with the mutex released, so it may make new requests from
 * inside an event.
 */
#include "platform/ads/FakeAdScript.h"

#include <thread>

namespace platform {

void FakeAdScript::setListener(std::shared_ptr<AdListener> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void FakeAdScript::requestLoad(AdFormat format) {
    std::lock_guard lock(mutex_);
    loads_.push_back(format);
}

bool FakeAdScript::isLoaded(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return loaded_[int(format)];
}

bool FakeAdScript::requestShow(AdFormat format) {
    std::lock_guard lock(mutex_);
    // A refused show is not recorded, so showRequests() lists granted ones only.
    if (!loaded_[int(format)]) return false;
    loaded_[int(format)] = false;
    shows_.push_back(format);
    return true;
}

std::vector<AdFormat> FakeAdScript::loadRequests() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

std::vector<AdFormat> FakeAdScript::showRequests() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

void FakeAdScript::fireLoaded(AdFormat format) {
    {
        std::lock_guard lock(mutex_);
        // Set before the event goes out, so a listener can show the ad from inside onAdLoaded.
        loaded_[int(format)] = true;
    }
    if (auto l = listener()) l->onAdLoaded(format);
}

void FakeAdScript::fireLoadFailed(AdFormat format, const std::string& error) {
    {
        std::lock_guard lock(mutex_);
        loaded_[int(format)] = false;
    }
    if (auto l = listener()) l->onAdLoadFailed(format, error);
}

void FakeAdScript::fireShown(AdFormat format) {
    if (auto l = listener()) l->onAdShown(format);
}

void FakeAdScript::fireRewarded(AdFormat format) {
    if (auto l = listener()) l->onAdRewarded(format);
}

void FakeAdScript::fireClosed(AdFormat format) {
    if (auto l = listener()) l->onAdClosed(format);
}

void FakeAdScript::playWatchedFromItsThread(AdFormat format, int rewardReports) {
    // Capturing by reference holds because join() waits for the thread before the parameters go
    // away. With rewardReports 0 the listener sees shown, then closed.
    std::thread([&] {
        fireShown(format);
        for (int i = 0; i < rewardReports; ++i) fireRewarded(format);
        fireClosed(format);
    }).join();
}

std::shared_ptr<AdListener> FakeAdScript::listener() const {
    std::lock_guard lock(mutex_);
    return listener_;
}

}  // namespace platform
