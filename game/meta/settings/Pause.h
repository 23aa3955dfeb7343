#pragma once
// The classic board's pause panel: quitting opens the classic level list "Guan" at once.
#include "game/meta/settings/PauseParent.h"

class Pause : public PauseParent {
    ORVANTA_COMPONENT(Pause)
public:
    void quit() override;
};
