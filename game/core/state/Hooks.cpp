/*
 * Hands out the installed hooks of each kind, or a do-nothing object when none is installed.
 */
#include "game/core/state/Hooks.h"

namespace {

// One pointer per hook type, returned by reference so that Install can assign it.
template <class T>
T*& installed() {
    static T* current = nullptr;
    return current;
}

// Looks the pointer up on each call; a reference kept from before an Install still leads to the
// earlier object.
template <class T>
T& current() {
    static T fallback;
    T* hooks = installed<T>();
    return hooks ? *hooks : fallback;
}

}  // namespace

AnalyticsHooks& Hooks::analytics() {
    return current<AnalyticsHooks>();
}
StrategyHooks& Hooks::strategies() {
    return current<StrategyHooks>();
}
ContentHooks& Hooks::content() {
    return current<ContentHooks>();
}
DeviceHooks& Hooks::device() {
    return current<DeviceHooks>();
}

void Hooks::Install(AnalyticsHooks* hooks) {
    installed<AnalyticsHooks>() = hooks;
}
void Hooks::Install(StrategyHooks* hooks) {
    installed<StrategyHooks>() = hooks;
}
void Hooks::Install(ContentHooks* hooks) {
    installed<ContentHooks>() = hooks;
}
void Hooks::Install(DeviceHooks* hooks) {
    installed<DeviceHooks>() = hooks;
}
