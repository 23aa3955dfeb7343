#pragma once
// Calls from the UI framework into subsystems that come later: the ad facade (banner state and
// height, the resume-ad loading mask), the interface texts, the theme home's word tree and the
// board layout. Each starts as a do-nothing default; the subsystem installs its own at start-up,
// and the call sites work unchanged.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

class UiHooks {
public:
    virtual ~UiHooks() = default;

    // The ad facade exists, and its banner has loaded.
    virtual bool AdExists() const { return false; }
    virtual bool IsBannerLoaded() const { return false; }
    // The banner's height in canvas units.
    virtual float UIBannerAdHeight() const { return 0; }
    // The loading screen before a resume interstitial shows; screens ignore input meanwhile.
    virtual bool IsPauseLoadingShow() const { return false; }

    // The interface text of a key in the current language, or the fallback.
    virtual std::string GetStringByKey(std::string_view /*key*/, std::string_view fallback) const {
        return std::string(fallback);
    }

    // The theme home's word tree takes the scale its bottom lift leaves room for.
    virtual void SetTreeScale(float /*scale*/) {}
    // The board layout learns the size of the board area.
    virtual void SetPanV(engine::Vec2 /*size*/) {}

    // The hooks in use; the installer keeps ownership, nullptr puts the defaults back.
    static UiHooks& current();
    static void Install(UiHooks* hooks);
};
