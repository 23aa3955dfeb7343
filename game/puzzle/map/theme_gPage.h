#pragma once
// A part of the theme level list ("Part A" to "Part D") with one cell per level.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"

class theme_gPage : public engine::Component {
    ORVANTA_COMPONENT(theme_gPage)
public:
    engine::Handle<engine::GameObject> rect;  // where the cells go (the part itself when unset)
    engine::Handle<engine::GameObject> gl;    // the cell template
    engine::Handle<engine::Text> title;

    void fields(engine::Fields& f) override { f("rect", rect)("gl", gl)("title", title); }
    // `num` cells for the levels from `start`; Part is 0 for "Part A".
    void init(int start, int num, int Part);
};
