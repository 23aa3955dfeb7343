#pragma once
// The back key of every screen: each screen controller checks it in its per-frame step. With a
// panel open it goes to the top panel's tyback (not while that panel is closing), otherwise to the
// screen's own back action (home screens: the quit panel; boards: the pause panel).
#include <functional>

// What keeps a screen from taking the back key. Theme-mode screens wait for the curtain and the
// resume-ad loading screen; the boards also ignore it while two or more fingers are down.
struct BackKeyGuards {
    bool curtain = true;
    bool loadingMask = true;
    bool singleTouch = false;
};

class BackKey {
public:
    // The screen takes the back key now.
    static bool Allowed(const BackKeyGuards& guards);
    // The top panel's tyback, else `ownBack`.
    static void Route(const std::function<void()>& ownBack);
    // A screen's per-frame check: when the back key was pressed this frame and the guards allow,
    // routes it. True when it was routed.
    static bool Check(const BackKeyGuards& guards, const std::function<void()>& ownBack);
};
