#pragma once
// One meaning line of a part-of-speech block: the number of a numbered list and the meaning.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Text.h"

class Wtext : public engine::Component {
    ORVANTA_COMPONENT(Wtext)
public:
    engine::Handle<engine::Text> num;  // hidden unless the line is numbered
    engine::Handle<engine::Text> selftext;

    void fields(engine::Fields& f) override { f("num", num)("selftext", selftext); }
};
