#pragma once
// What the home screens call in subsystems that come later: the home popup chain (the
// hint-discount offer, then the update reminder with the gift or login box after it), the quit
// and settings popups and the mini-game chooser. Each starts as a default that opens nothing;
// the subsystem installs its own and the homes work unchanged. The defaults treat the discount
// offer as not due, so the chain goes on as it would on any day without the offer.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

class HomeHooks {
public:
    virtual ~HomeHooks() = default;

    // The first link of the home chain: opens the hint-discount offer when due (true); else,
    // unless a popup already holds the overlay, raises discountBackevent so the chain goes on.
    virtual bool DiscountIsopen();
    // The rest of the chain, run when the discount offer has closed or was not due.
    virtual void gxts() {}
    virtual void OpenQuit() {}
    virtual void OpenSetting(std::string_view /*templateName*/) {}
    // The mini-game chooser.
    virtual void OpenMiniGameSelect();

    // Raised when the home chain may go on past the discount offer; the homes listen while they live.
    static inline engine::Event<> discountBackevent;

    static HomeHooks& Get();
    // The installer keeps ownership; nullptr puts the defaults back.
    static void Install(HomeHooks* hooks);

    // The home scene of the player's mode and skin.
    static std::string PlayersHome();
    // Called by a home as it wakes: when the scene that came is not the player's home (a load by
    // the plain name in skin 1, or the theme home reached in classic mode), loads the right one and
    // returns true; that home then does nothing more. Stays (false) when the right one is missing.
    static bool PassOnToPlayersHome();
};
