/*
 * Keeps one process-wide pointer to the installed hooks; until one is set, calls go to a shared
 * do-nothing object.
 */
#include "game/core/ui/StartupHooks.h"

namespace {
StartupHooks*& installed() {
    static StartupHooks* hooks = nullptr;
    return hooks;
}
}  // namespace

StartupHooks& StartupHooks::current() {
    static StartupHooks fallback;
    StartupHooks* hooks = installed();
    return hooks ? *hooks : fallback;
}

void StartupHooks::Install(StartupHooks* hooks) { installed() = hooks; }
