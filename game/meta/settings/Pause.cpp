/*
 * Quitting plays the click, then hands the scene name looked up for Guan to PreLoading.
 */
#include "game/meta/settings/Pause.h"

#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"

void Pause::quit() {
    PlaySound::Play(SoundEffect::Click);
    PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::Guan));
}
