/*
 * Holds the chosen skin in a static index mirrored in the preferences, from which names and object
 * swaps are decided.
 */
#include "game/core/ui/ThemeManager.h"

#include "game/GameServices.h"
#include "game/core/state/PrefKeys.h"

void ThemeManager::Init() {
    if (!PrefKeys::ThemeIndex_Orvanta2.Exists()) PrefKeys::ThemeIndex_Orvanta2.SetInt(0);
    themeIndex = PrefKeys::ThemeIndex_Orvanta2.GetInt();
}

std::string ThemeManager::GetThemeString(std::string_view inputStr) {
    std::string out(inputStr);
    if (themeIndex == 1) out += kNewSuffix;
    return out;
}

// With index 1 the new objects are shown, with any other value the old ones. If the wanted list is
// empty or its first handle is null, nothing is hidden either, so a screen without that skin keeps
// its look.
void ThemeManager::ChangeItemStates(const std::vector<engine::Handle<engine::GameObject>>& oldObjs,
                                    const std::vector<engine::Handle<engine::GameObject>>& newObjs) {
    const auto& shown = themeIndex == 1 ? newObjs : oldObjs;
    const auto& hidden = themeIndex == 1 ? oldObjs : newObjs;
    if (shown.empty() || !shown.front() || shown.front()->activeSelf()) return;
    for (auto& o : hidden)
        if (o) o->SetActive(false);
    for (auto& o : shown)
        if (o) o->SetActive(true);
}

// Saves the choice but swaps nothing on screen; callers still need ChangeItemStates.
void ThemeManager::OnThemeChange(int changeType) {
    themeIndex = changeType;
    PrefKeys::ThemeIndex_Orvanta2.SetInt(changeType);
    GameServices::current().analytics->LogEvent("ChangeTheme", "theme", std::to_string(changeType));
}

void ThemeManager::LogTapThemeButton() {
    GameServices::current().analytics->LogEvent("TapThemeButton");
}
