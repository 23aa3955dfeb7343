#pragma once
// Draws the graphic of its object once more under it, moved by effectDistance (local units) and
// in effectColor (its alpha times the graphic's).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Types.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Shadow : public Component {
    ORVANTA_COMPONENT(Shadow)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};

    void fields(Fields& f) override { f("effectColor", effectColor)("effectDistance", effectDistance); }
    // Where the copies go, drawn in this order before the graphic itself.
    virtual std::vector<Vec2> offsets() const { return {effectDistance}; }
};

// Four copies around the graphic, one to each diagonal.
class Outline : public Shadow {
    ORVANTA_COMPONENT(Outline)
public:
    std::vector<Vec2> offsets() const override {
        Vec2 d = effectDistance;
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

}  // namespace engine
