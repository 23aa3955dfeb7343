#pragma once
// The classic pack list "Page": one page per four packs (two on the first), scrolled to the
// page of the newest level's pack. Back goes to the classic home "Start".
#include "game/puzzle/map/ListScreen.h"

class PageControl : public ListScreen {
    ORVANTA_COMPONENT(PageControl)
public:
    void Awake() override;
    void back() override;

protected:
    void build() override;
    void backKey() override;
};
