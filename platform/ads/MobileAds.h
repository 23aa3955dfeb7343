#pragma once
// The mobile-ads SDK: app-open and rewarded interstitial ads, loaded by ad unit id.
#include <memory>
#include <string_view>

#include "platform/ads/AdListener.h"

namespace platform {

class MobileAds {
public:
    virtual ~MobileAds() = default;

    // The listener is kept alive while a call to it runs; null stops the calls.
    virtual void setListener(std::shared_ptr<AdListener> listener) = 0;
    // AppOpen and RewardedInterstitial.
    virtual void load(AdFormat format, std::string_view unitId) = 0;
    virtual bool isLoaded(AdFormat format) const = 0;
    // False when nothing is loaded; a shown ad is used up.
    virtual bool show(AdFormat format) = 0;
};

}  // namespace platform
