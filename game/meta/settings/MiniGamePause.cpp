/*
 * Sends quitting to the scene name looked up for Start2Back.
 */
#include "game/meta/settings/MiniGamePause.h"

#include "game/core/ui/SkinnedLoads.h"

std::string MiniGamePause::JumoToOtherScene() const {
    return SkinnedLoads::SceneName(SceneLoad::Start2Back);
}
