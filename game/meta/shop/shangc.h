#pragma once
// The classic-look coin shop: 960 wide, taller while the offer block shows.
#include "game/meta/shop/shangcParent.h"

class shangc : public shangcParent {
    ORVANTA_COMPONENT(shangc)
public:
    engine::Handle<engine::GameObject> limit;  // the offer's English-only note

    void fields(engine::Fields& f) override;

protected:
    void timerunend() override;
    void offerShown() override;
};
