#pragma once
// The skin switch: skin 0 is the default look, skin 1 the "_New" look, which picks the "_New"
// variants of scenes and panel templates and swaps paired default/new objects inside a screen or
// panel. Independent of the presentation mode (ShareClass::Theme).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class ThemeManager {
public:
    static constexpr std::string_view THEMEINDEX = "ThemeIndex_Orvanta2";
    // Presence: the skin button's red dot was dismissed.
    static constexpr std::string_view ISDISABLEREDPOINT_KEY = "IsDiableRedpoint_Orvanta2";
    static constexpr std::string_view kNewSuffix = "_New";

    static inline int themeIndex = 0;

    // Creates the stored skin (0) when missing and loads it. Once at start-up.
    static void Init();
    static std::string GetThemeString(std::string_view inputStr);
    // Shows the objects of the current skin and hides the others. The first object of the skin
    // that should show tells whether it already does, so a repeated call changes nothing.
    static void ChangeItemStates(const std::vector<engine::Handle<engine::GameObject>>& oldObjs,
                                 const std::vector<engine::Handle<engine::GameObject>>& newObjs);
    static void OnThemeChange(int changeType);
    static void LogTapThemeButton();
};
