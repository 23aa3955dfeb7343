#pragma once
// Three glow images that fade in and out in turn, for ever.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"

class maxsudongh : public engine::Component {
    ORVANTA_COMPONENT(maxsudongh)
public:
    std::vector<engine::Handle<engine::Image>> imarr;

    void fields(engine::Fields& f) override { f("imarr", imarr); }
    void Start() override;
};
