/*
 * Keeps one unowned, process-wide hooks pointer and serves a shared do-nothing object while that
 * pointer is null.
 */
#include "game/core/config/ConfigHooks.h"

namespace {
ConfigHooks*& installed() {
    static ConfigHooks* hooks = nullptr;
    return hooks;
}
}  // namespace

ConfigHooks& ConfigHooks::current() {
    static ConfigHooks fallback;
    return installed() ? *installed() : fallback;
}

void ConfigHooks::Install(ConfigHooks* hooks) {
    installed() = hooks;
}
