#pragma once
// The classic level list "Guan": one row per level of the current pack, scrolled to the newest
// level when it lies in this pack. Back goes to the classic pack list "Page".
#include "game/puzzle/map/ListScreen.h"

class Guancontrol : public ListScreen {
    ORVANTA_COMPONENT(Guancontrol)
public:
    void Awake() override;
    void back() override;

protected:
    void build() override;
    void backKey() override;
};
