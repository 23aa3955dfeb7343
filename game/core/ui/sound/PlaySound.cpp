/*
 * Play forwards to the live instance, which checks the preference, the number and the file in
 * turn; a failed check drops the sound. The instance registers in Start, so a Play before that is
 * silently lost.
 */
#include "game/core/ui/sound/PlaySound.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/PrefKeys.h"

namespace {
constexpr std::string_view kTag = "PlaySound";
}

void PlaySound::Start() {
    if (Psound && Psound.get() != this) {
        // The copy's OnDestroy compares handles, so the first instance stays registered.
        engine::Destroy(&gameObject());
        return;
    }
    Psound = engine::Handle<PlaySound>(this);
    engine().DontDestroyOnLoad(&gameObject());
}

void PlaySound::OnDestroy() {
    if (Psound.get() == this) Psound.reset();
}

void PlaySound::playsound(int type) {
    if (PrefKeys::Sound.GetInt() != 1) return;
    // The clip list is filled from data and may be shorter than SoundEffect.
    if (type < 0 || size_t(type) >= soundtype.size()) {
        engine::Log::warning(kTag, "no sound number " + std::to_string(type));
        return;
    }
    auto file = engine().resources().locate(soundtype[size_t(type)]);
    if (!file) {
        engine::Log::warning(kTag, "sound '" + soundtype[size_t(type)] + "' is missing");
        return;
    }
    engine().audio().playEffect(*file);
}

void PlaySound::Play(SoundEffect effect) {
    if (auto* p = Psound.get()) p->playsound(effect);
}
