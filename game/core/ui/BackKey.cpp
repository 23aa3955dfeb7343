/*
 * Takes a press of the back key in two stages: Check reads the key and the guards, then Route
 * picks the receiver. A press that a guard refuses is not stored here, so it has no later effect.
 */
#include "game/core/ui/BackKey.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/GameServices.h"
#include "game/core/state/GameContext.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/tanchuang.h"

bool BackKey::Allowed(const BackKeyGuards& guards) {
    if (guards.curtain && TransitionCtrl::IsClosed()) return false;
    if (guards.loadingMask && GameServices::current().ads->IsLoadingShow()) return false;
    if (guards.singleTouch && GameContext::engine().input().touchCount() >= 2) return false;
    return true;
}

void BackKey::Route(const std::function<void()>& ownBack) {
    if (tanchuang* top = tanchuang::nowPopup()) {
        // The press is used up even when the top panel is already closing, so ownBack does not run
        // beneath a panel and Check still returns true.
        if (!top->closing()) top->tyback();
        return;
    }
    if (ownBack) ownBack();
}

bool BackKey::Check(const BackKeyGuards& guards, const std::function<void()>& ownBack) {
    if (!GameContext::engine().input().backKeyDown() || !Allowed(guards)) return false;
    Route(ownBack);
    return true;
}
