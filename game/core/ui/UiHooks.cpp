/*
 * Keeps the installed hooks pointer, with a shared do-nothing object behind it.
 */
#include "game/core/ui/UiHooks.h"

namespace {
UiHooks* installed = nullptr;
}

UiHooks& UiHooks::current() {
    static UiHooks fallback;
    return installed ? *installed : fallback;
}

void UiHooks::Install(UiHooks* hooks) { installed = hooks; }
