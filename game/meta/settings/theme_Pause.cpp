/*
 * Plays the click, then loads the next scene behind the curtain, picking it by the scene now
 * active.
 */
#include "game/meta/settings/theme_Pause.h"

#include "engine/Engine.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"

void theme_Pause::quit() {
    PlaySound::Play(SoundEffect::Click);
    TransitionCtrl::LoadSceneBehindCurtain(JumoToOtherScene());
}

std::string theme_Pause::JumoToOtherScene() const {
    const std::string& scene = engine().scenes().activeSceneName();
    // Both names count as the theme board; any other scene falls through to the daily one.
    if (scene == "Game2" || scene == "Game2_New") return SkinnedLoads::SceneName(SceneLoad::Start2Back);
    return SkinnedLoads::SceneName(SceneLoad::DailySence);
}
