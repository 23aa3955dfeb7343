#pragma once
// The theme board's (and the daily board's) pause panel: quitting closes the curtain and, 1.5
// seconds later, loads the theme home from the theme board and the calendar from the daily board.
#include <string>

#include "game/meta/settings/PauseParent.h"

class theme_Pause : public PauseParent {
    ORVANTA_COMPONENT(theme_Pause)
public:
    void quit() override;
    // The scene the quit leads to.
    virtual std::string JumoToOtherScene() const;
};
