#pragma once
// The theme-look coin shop: 940 wide; its rows pop in one after another, the last first.
#include <vector>

#include "game/meta/shop/shangcParent.h"

class theme_shangc : public shangcParent {
    ORVANTA_COMPONENT(theme_shangc)
public:
    // The rows that pop in, top to bottom.
    std::vector<engine::Handle<engine::GameObject>> tranArr;

    void fields(engine::Fields& f) override;
    void OnEnable() override;

    // When row `i` of `count` starts to pop in.
    static double RowDelay(int i, int count) { return (count - 1 - i) * 0.05; }

protected:
    void timerunend() override;
    void offerShown() override;
};
