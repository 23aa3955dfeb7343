/*
 * Lets only app-open and rewarded interstitial ads reach the simulator, and loads only with a
 * non-empty ad unit id.
 */
#include "platform/ads/MobileAdsSimulator.h"

namespace platform {
namespace {
bool servedHere(AdFormat format) {
    return format == AdFormat::AppOpen || format == AdFormat::RewardedInterstitial;
}
}  // namespace

void MobileAdsSimulator::load(AdFormat format, std::string_view unitId) {
    // Refusals are reported as failed loads on the simulator's thread.
    if (!servedHere(format))
        simulator_.failLoad(format, "not a mobile-ads format");
    else if (unitId.empty())
        simulator_.failLoad(format, "no ad unit id");
    else
        simulator_.load(format);
}

bool MobileAdsSimulator::show(AdFormat format) {
    return servedHere(format) && simulator_.show(format);
}

}  // namespace platform
