/*
 * The first instance to wake claims Instance, then waits in a coroutine for the preference before
 * PlayOrStop makes the first decision.
 */
#include "game/core/ui/sound/BGM.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/PrefKeys.h"

namespace {
constexpr std::string_view kTag = "BGM";
}

void BGM::Awake() {
    // A later copy returns before the coroutine starts, so it does not start music by itself.
    if (Instance) return;
    Instance = engine::Handle<BGM>(this);
    engine().DontDestroyOnLoad(&gameObject());
    StartCoroutine(playOnceSettled());
}

engine::Task BGM::playOnceSettled() {
    engine::WaitUntil defaultsWritten{[] { return PrefKeys::IsBGMOn.Exists(); }};
    co_await defaultsWritten;
    PlayOrStop();
}

void BGM::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void BGM::OnApplicationQuit() {
    if (Instance.get() == this) engine().audio().stopMusic();
}

void BGM::PlayOrStop() {
    auto& audio = engine().audio();
    if (PrefKeys::IsBGMOn.GetInt() != 1) {
        audio.stopMusic();
        return;
    }
    auto file = engine().resources().locate(BGMSource);
    // When the clip is missing, whatever the audio is doing goes on unchanged.
    if (!file) {
        engine::Log::warning(kTag, "music '" + BGMSource + "' is missing");
        return;
    }
    audio.playMusic(*file, true);
}
