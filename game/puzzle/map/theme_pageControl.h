#pragma once
// The theme pack list "Page2": pages of four packs (two on the first), scrolled to the page of
// the newest level's pack. Back goes to the theme home "Start2".
#include "game/puzzle/map/ListScreen.h"

class theme_pageControl : public ListScreen {
    ORVANTA_COMPONENT(theme_pageControl)
public:
    void Awake() override;
    void OnDestroy() override;
    void back() override;

protected:
    void build() override;
    void backKey() override { back(); }
};
