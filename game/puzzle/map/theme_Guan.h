#pragma once
// The theme level list "Guan2": the current pack's levels in up to four parts, scrolled to the
// newest level when it lies in this pack. Back goes to the theme pack list "Page2".
#include "game/puzzle/map/ListScreen.h"

class theme_Guan : public ListScreen {
    ORVANTA_COMPONENT(theme_Guan)
public:
    void Awake() override;
    void OnDestroy() override;
    void back() override;

protected:
    void build() override;
    void backKey() override { back(); }
};
