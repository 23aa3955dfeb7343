#pragma once
// What the ad SDKs report. As on the phone, the calls come on the SDK's own thread: hand the
// news to the main thread before touching game objects.
#include <string>

#include "platform/ads/AdFormat.h"

namespace platform {

class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void onAdLoaded(AdFormat) {}
    virtual void onAdLoadFailed(AdFormat, const std::string& /*error*/) {}
    virtual void onAdShown(AdFormat) {}
    virtual void onAdRewarded(AdFormat) {}
    virtual void onAdClosed(AdFormat) {}
};

}  // namespace platform
