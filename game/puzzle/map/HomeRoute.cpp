/*
 * Finds the player's home scene, moves there when another home woke, and starts or resumes the
 * popup chain held by GameServices.
 */
#include "game/puzzle/map/HomeRoute.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/GameServices.h"
#include "game/core/state/GameContext.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/Splash.h"

namespace {
constexpr std::string_view kTag = "Home";
constexpr std::string_view kDiscountLink = "hint discount";
}  // namespace

std::string HomeRoute::PlayersHome() { return Splash::StartSceneName(); }

bool HomeRoute::PassOnToPlayersHome() {
    if (!GameContext::IsSet()) return false;
    auto& eng = GameContext::engine();
    const std::string here = eng.scenes().activeSceneName();
    const std::string home = PlayersHome();
    // The scene must exist before the move; otherwise the present home stays and carries on as
    // usual.
    if (here == home || !eng.resources().exists(engine::Resources::scenePath(home))) return false;
    engine::Log::info(kTag, "'" + here + "' is not this player's home; going on to '" + home + "'");
    return PreLoading::instance().loadScene(home);
}

void HomeRoute::RunHomeChain() { GameServices::current().homeChain.run(); }

// Resumes past the link named by kDiscountLink, so that text must match the name the chain uses
// for it.
void HomeRoute::ContinueHomeChain() { GameServices::current().homeChain.runAfter(kDiscountLink); }
