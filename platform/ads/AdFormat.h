#pragma once
#include <string_view>

namespace platform {

// Banner, interstitial, rewarded video and native come from the mediation SDK; app-open and
// rewarded interstitial from the mobile-ads SDK.
enum class AdFormat { Banner, Interstitial, RewardedVideo, Native, AppOpen, RewardedInterstitial };
inline constexpr int kAdFormatCount = 6;

std::string_view adFormatName(AdFormat format);
// Covers the screen until closed.
bool isFullScreen(AdFormat format);
// Pays a reward when watched to the end.
bool isRewarded(AdFormat format);

}  // namespace platform
