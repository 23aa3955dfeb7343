/*
 * Passes typed reads and writes on to the store in GameContext, which must be set first. Each read
 * supplies the key's own default. The asserts catch, in debug builds, a key used with a type other
 * than its declared one; Exists and Delete go by name alone and so accept keys of any type.
 */
#include "game/core/state/PrefKey.h"

#include <cassert>

#include "game/core/state/GameContext.h"

int PrefKey::GetInt() const {
    assert(type == PrefType::Int);
    return GameContext::prefs().GetInt(name, intDefault);
}

float PrefKey::GetFloat() const {
    assert(type == PrefType::Float);
    return GameContext::prefs().GetFloat(name, floatDefault);
}

std::string PrefKey::GetString() const {
    assert(type == PrefType::String);
    return GameContext::prefs().GetString(name, stringDefault);
}

void PrefKey::SetInt(int value) const {
    assert(type == PrefType::Int);
    GameContext::prefs().SetInt(name, value);
}

void PrefKey::SetFloat(float value) const {
    assert(type == PrefType::Float);
    GameContext::prefs().SetFloat(name, value);
}

void PrefKey::SetString(std::string_view value) const {
    assert(type == PrefType::String);
    GameContext::prefs().SetString(name, value);
}

bool PrefKey::Exists() const {
    return GameContext::prefs().HasKey(name);
}

void PrefKey::Delete() const {
    GameContext::prefs().DeleteKey(name);
}
