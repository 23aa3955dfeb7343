#pragma once
// The mobile-ads SDK simulated on the desktop (see AdSimulator for the settings it follows).
// A load without an ad unit id fails.
#include "platform/ads/AdSimulator.h"
#include "platform/ads/MobileAds.h"

namespace platform {

class MobileAdsSimulator : public MobileAds {
public:
    explicit MobileAdsSimulator(AdSimulatorSettings settings, std::shared_ptr<AdScreen> screen = nullptr)
        : simulator_(settings, std::move(screen)) {}

    void setListener(std::shared_ptr<AdListener> listener) override {
        simulator_.setListener(std::move(listener));
    }
    void load(AdFormat format, std::string_view unitId) override;
    bool isLoaded(AdFormat format) const override { return simulator_.isLoaded(format); }
    bool show(AdFormat format) override;

private:
    AdSimulator simulator_;
};

}  // namespace platform
