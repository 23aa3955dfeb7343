#pragma once
// The mini games' pause panel: quitting leads to the theme home.
#include "game/meta/settings/theme_Pause.h"

class MiniGamePause : public theme_Pause {
    ORVANTA_COMPONENT(MiniGamePause)
public:
    std::string JumoToOtherScene() const override;
};
