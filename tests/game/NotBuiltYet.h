#pragma once
// Buttons of the shipped scenes and panels that wait for a feature not built yet: pressing them
// may do nothing observable. Each entry names the button (its path from the scene root, or from
// the panel's root for a panel) and the missing feature. The list shrinks to nothing as the
// features land; a button that works is taken off it.
#include <string_view>

namespace game_testing {

struct NotBuiltYet {
    std::string_view button;
    std::string_view feature;
};

inline constexpr NotBuiltYet kNotBuiltYet[] = {
    {"Canvas/PauseBtn", "the pause panel"},
    {"Canvas/SettingBtn", "the settings panel"},
    {"Canvas/Coin", "the coin shop"},
    {"Canvas/CoinCounter", "the coin shop"},
    {"Canvas/BuyKeyBtn", "the booster purchase, which sends a player short of coins to the coin shop"},
    {"Canvas/RightIcons/MiniGameBtn", "the mini-game chooser"},
    {"Canvas/Zhepanl/finishpanl(Clone)/NextGroup/Lucky", "the lucky wheel"},
    {"Canvas/Zhepanl/finishpanl_New(Clone)/NextGroup/Lucky", "the lucky wheel"},
    {"Canvas/Zhepanl/Theme_finishpanl(Clone)/NextGroup/Lucky", "the lucky wheel"},
    {"Canvas/Zhepanl/Theme_finishpanl_New(Clone)/NextGroup/Lucky", "the lucky wheel"},
};

inline std::string_view notBuiltYet(std::string_view button) {
    for (const auto& entry : kNotBuiltYet)
        if (entry.button == button) return entry.feature;
    return {};
}

}  // namespace game_testing
