/*
 * Puts the MediationAds interface over an AdSimulator, adding only whether the SDK was initialised
 * and whether the banner is visible.
 */
#pragma once
// The mediation SDK simulated on the desktop (see AdSimulator for the settings it follows).
#include <atomic>

#include "platform/ads/AdSimulator.h"
#include "platform/ads/MediationAds.h"

namespace platform {

class MediationAdsSimulator : public MediationAds {
public:
    explicit MediationAdsSimulator(AdSimulatorSettings settings, std::shared_ptr<AdScreen> screen = nullptr);

    void setListener(std::shared_ptr<AdListener> listener) override {
        simulator_.setListener(std::move(listener));
    }
    void initialize(std::string_view domain, std::string_view localConfig) override;
    bool isInitialized() const override { return initialized_; }

    void showBanner() override;
    // The loaded banner is kept, so the next showBanner() has its height at once.
    void hideBanner() override { bannerVisible_ = false; }
    int bannerHeight() const override;

    void load(AdFormat format) override;
    bool isLoaded(AdFormat format) const override { return simulator_.isLoaded(format); }
    bool show(AdFormat format) override;
    void hideNative() override {}

private:
    // Atomic, because listener callbacks on the simulator's thread may use these flags while the
    // game does.
    std::atomic<bool> initialized_{false};
    std::atomic<bool> bannerVisible_{false};
    // Declared last and so destroyed first: its thread is joined while the flags still exist.
    AdSimulator simulator_;
};

}  // namespace platform
