/*
 * A coroutine for the canvas components that polls the ad facade and calls ShareClass::BottomUp at
 * most once per run.
 */
#include "game/core/ui/layout/BannerLift.h"

#include "game/GameServices.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

namespace banner_lift {

bool onPhone() {
    return GameContext::engine().settings().getBool("platform.phone", true);
}

engine::Task waitForBanner() {
    if (!onPhone() || GameContext::engine().scenes().activeSceneName() == "Splash") co_return;
    co_await engine::NextFrame{};
    auto bannerShown = [] {
        auto& ads = *GameServices::current().ads;
        return ads.AdExists() && ads.IsBannerLoaded();
    };
    while (!bannerShown()) co_await engine::WaitSeconds{0.5};
    // The preference is read after the wait, so a change made while polling still counts.
    if (PrefKeys::hsales.GetInt() == 0) ShareClass::BottomUp();
}

}  // namespace banner_lift
