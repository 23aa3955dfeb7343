#pragma once
// The ad-mediation SDK: banner, interstitial, rewarded video and native ads.
#include <memory>
#include <string_view>

#include "platform/ads/AdListener.h"

namespace platform {

class MediationAds {
public:
    virtual ~MediationAds() = default;

    // The listener is kept alive while a call to it runs; null stops the calls.
    virtual void setListener(std::shared_ptr<AdListener> listener) = 0;
    // `localConfig` is the ad configuration the game ships, used until the SDK has its own.
    virtual void initialize(std::string_view domain, std::string_view localConfig) = 0;
    virtual bool isInitialized() const = 0;

    // The banner loads when first shown; its height is 0 while nothing is on screen.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual int bannerHeight() const = 0;

    // Interstitial, RewardedVideo and Native.
    virtual void load(AdFormat format) = 0;
    virtual bool isLoaded(AdFormat format) const = 0;
    // False when nothing is loaded; a shown ad is used up.
    virtual bool show(AdFormat format) = 0;
    virtual void hideNative() = 0;
};

}  // namespace platform
