#pragma once
// A theme page of the pack list: its title and up to four pack cells.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"
#include "game/puzzle/map/theme_pL.h"

class theme_pageP : public engine::Component {
    ORVANTA_COMPONENT(theme_pageP)
public:
    engine::Handle<engine::Text> titleT;
    std::vector<engine::Handle<theme_pL>> pagel;

    void fields(engine::Fields& f) override { f("titleT", titleT)("pagel", pagel); }
    void setNum(int num);
};
