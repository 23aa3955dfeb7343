#pragma once
// One arrangement of the shop's seven packs: the ordinary one, or the one for big-spending
// players, which puts the largest packs first. The lists are in item order (pack 0 first),
// whatever order the rows stand in; `rows` is the order on screen, top first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShopLayout : public engine::Component {
    ORVANTA_COMPONENT(ShopLayout)
public:
    // The remove-ads labels, shown while nothing was bought.
    std::vector<engine::Handle<engine::GameObject>> adobj;
    // The bonus labels of packs 1 to 6, and the coin and price labels of all seven.
    std::vector<engine::Handle<engine::Text>> extrarr, coinTexts, priceTexts;
    std::vector<engine::Handle<engine::Button>> buyBtns;
    std::vector<engine::Handle<engine::GameObject>> rows;
    // Shown in place of the offer: the "most popular" badge.
    engine::Handle<engine::GameObject> fiveWobj;

    void fields(engine::Fields& f) override {
        f("adobj", adobj)("extrarr", extrarr)("coinTexts", coinTexts)("priceTexts", priceTexts)(
            "buyBtns", buyBtns)("rows", rows)("fiveWobj", fiveWobj);
    }
};
