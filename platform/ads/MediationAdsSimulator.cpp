/*
 * Applies the mediation SDK's own rules before handing work to an AdSimulator, which does the
 * loading, timing and reporting. Banners take a separate path through showBanner() and a
 * visibility flag.
 */
#include "platform/ads/MediationAdsSimulator.h"

#include "engine/core/Log.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Ads";

// Banner is left out, so load() refuses it and show() returns false for it.
bool servedHere(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::RewardedVideo ||
           format == AdFormat::Native;
}
}  // namespace

MediationAdsSimulator::MediationAdsSimulator(AdSimulatorSettings settings, std::shared_ptr<AdScreen> screen)
    : simulator_(settings, std::move(screen)) {}

void MediationAdsSimulator::initialize(std::string_view domain, std::string_view localConfig) {
    engine::Log::info(kTag, "mediation initialised for " + std::string(domain) + " with " +
                                std::to_string(localConfig.size()) + " bytes of local configuration");
    initialized_ = true;
}

void MediationAdsSimulator::showBanner() {
    bannerVisible_ = true;
    // Does nothing when the banner is loading or loaded, so showing it again after a hide reuses
    // it.
    simulator_.load(AdFormat::Banner);
}

int MediationAdsSimulator::bannerHeight() const {
    // With a configured height of 150 this gives 0 during the load delay, 150 once loaded, and 0
    // after hideBanner().
    return bannerVisible_ && simulator_.isLoaded(AdFormat::Banner) ? simulator_.settings().bannerHeight : 0;
}

void MediationAdsSimulator::load(AdFormat format) {
    if (!servedHere(format)) {
        simulator_.failLoad(format, "not a mediation format");
        return;
    }
    simulator_.load(format);
}

bool MediationAdsSimulator::show(AdFormat format) {
    return servedHere(format) && simulator_.show(format);
}

}  // namespace platform
