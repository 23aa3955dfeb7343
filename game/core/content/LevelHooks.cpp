/*
 * Holds one replaceable pointer; Get answers with a do-nothing instance while no hooks are
 * installed.
 */
#include "game/core/content/LevelHooks.h"

namespace {
LevelHooks*& Installed() {
    static LevelHooks* current = nullptr;
    return current;
}
}  // namespace

LevelHooks& LevelHooks::Get() {
    static LevelHooks fallback;
    LevelHooks* hooks = Installed();
    return hooks ? *hooks : fallback;
}

void LevelHooks::Install(LevelHooks* hooks) {
    Installed() = hooks;
}
