#pragma once
// What the banner-aware layout shares: the floor of every scale computed from the banner, the
// canvas or a parent (bad sizes or a huge banner must never shrink an element to nothing or turn
// it over), and the wait that lifts a screen's bottom elements once the banner has loaded.
#include <algorithm>

#include "engine/task/Task.h"

namespace banner_lift {

constexpr float kMinScale = 0.1f;

inline float clampScale(float scale) {
    // NaN (a zero size divided by zero) ends up at the floor too.
    return scale >= kMinScale ? std::min(scale, 1.f) : kMinScale;
}

// The phone's branches are taken unless the settings say this is no phone ("platform.phone").
bool onPhone();

// On the phone, outside the start-up scene: one frame, then every 0.5 seconds until the ad facade
// has its banner; then, with the ads not removed, ShareClass::BottomUp.
engine::Task waitForBanner();

}  // namespace banner_lift
