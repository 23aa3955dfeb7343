#pragma once
// Which home scene belongs to the player, and the hand-over when another one woke.
#include <string>

class HomeRoute {
public:
    // The home scene of the player's mode and skin.
    static std::string PlayersHome();
    // Called by a home as it wakes: when the scene that came is not the player's home (a load by
    // the plain name in skin 1, or the theme home reached in classic mode), loads the right one and
    // returns true; that home then does nothing more. Stays (false) when the right one is missing.
    static bool PassOnToPlayersHome();
    // The home popup chain, as a home starts or comes back to the front.
    static void RunHomeChain();
    // The rest of it, once the hint-discount offer has closed.
    static void ContinueHomeChain();
};
