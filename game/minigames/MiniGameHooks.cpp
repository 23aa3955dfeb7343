/*
 * Keeps one shared pointer to the current hooks: Get returns the installed object, or the built-in
 * defaults while the pointer is null.
 */
#include "game/minigames/MiniGameHooks.h"

#include "engine/core/Log.h"

namespace {
constexpr std::string_view kTag = "MiniGameHooks";
MiniGameHooks defaults;
MiniGameHooks* installed = nullptr;
}  // namespace

// The callback is dropped uncalled, so no reward follows.
void MiniGameHooks::TryShowRewardAd(std::function<void()>) {
    engine::Log::warning(kTag, "no ad facade: no rewarded video to show");
}

void MiniGameHooks::OpenPause() {
    engine::Log::warning(kTag, "the mini-game pause panel MiniGamePause is not part of this build yet");
}

MiniGameHooks& MiniGameHooks::Get() {
    return installed ? *installed : defaults;
}

void MiniGameHooks::Install(MiniGameHooks* hooks) {
    installed = hooks;
}
