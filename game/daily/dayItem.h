#pragma once
// One day of the calendar grid: its number and up to three stars.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"

class dayItem : public engine::Component {
    ORVANTA_COMPONENT(dayItem)
public:
    engine::Handle<engine::Text> dayNum;
    engine::Handle<engine::GameObject> xingpanl;
    std::vector<engine::Handle<engine::GameObject>> Xingobj;

    void fields(engine::Fields& f) override { f("dayNum", dayNum)("xingpanl", xingpanl)("Xingobj", Xingobj); }

    // Shows `stars` of the three stars (none hides the panel).
    void showStars(int stars) {
        if (xingpanl) xingpanl->SetActive(stars > 0);
        for (size_t i = 0; i < Xingobj.size(); ++i)
            if (Xingobj[i]) Xingobj[i]->SetActive(int(i) < stars);
    }
};
