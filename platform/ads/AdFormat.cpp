/*
 * Answers questions about an ad format by using its enum value as the index into one constant
 * table.
 */
#include "platform/ads/AdFormat.h"

namespace platform {
namespace {
struct FormatTraits {
    std::string_view name;
    bool fullScreen;
    bool rewarded;
};
// Rows follow the order of the AdFormat enumerators: AppOpen has value 4 and reads the fifth row.
constexpr FormatTraits kTraits[kAdFormatCount] = {
    {"banner", false, false}, {"interstitial", true, false}, {"rewardedVideo", true, true},
    {"native", false, false}, {"appOpen", true, false},      {"rewardedInterstitial", true, true},
};
}  // namespace

std::string_view adFormatName(AdFormat format) {
    return kTraits[int(format)].name;
}
bool isFullScreen(AdFormat format) {
    return kTraits[int(format)].fullScreen;
}
bool isRewarded(AdFormat format) {
    return kTraits[int(format)].rewarded;
}

}  // namespace platform
