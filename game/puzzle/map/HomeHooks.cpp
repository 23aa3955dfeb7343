/*
 * Gives the home screens one replaceable object for their popups and sends a player on to the
 * right home scene. Get returns the installed hooks, or the defaults when none are installed.
 */
#include "game/puzzle/map/HomeHooks.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/Splash.h"
#include "game/minigames/MiniGameSelect.h"

namespace {
constexpr std::string_view kTag = "Home";
HomeHooks defaults;
HomeHooks* installed = nullptr;
}  // namespace

bool HomeHooks::DiscountIsopen() {
    // An active overlay stops the chain here without raising the event. The result is false either
    // way, so it does not tell the two cases apart.
    if (ShareClass::zhepanl && ShareClass::zhepanl->activeSelf()) return false;
    discountBackevent.raise();
    return false;
}

void HomeHooks::OpenMiniGameSelect() {
    MiniGameSelect::Open();
}

HomeHooks& HomeHooks::Get() {
    return installed ? *installed : defaults;
}

void HomeHooks::Install(HomeHooks* hooks) {
    // Only the pointer is kept, so the hooks must outlive their use or be replaced before they are
    // destroyed.
    installed = hooks;
}

std::string HomeHooks::PlayersHome() {
    return Splash::StartSceneName();
}

bool HomeHooks::PassOnToPlayersHome() {
    if (!GameContext::IsSet()) return false;
    auto& eng = GameContext::engine();
    const std::string here = eng.scenes().activeSceneName();
    const std::string home = PlayersHome();
    if (here == home || !eng.resources().exists(engine::Resources::scenePath(home))) return false;
    engine::Log::info(kTag, "'" + here + "' is not this player's home; going on to '" + home + "'");
    return PreLoading::instance().loadScene(home);
}
