#pragma once
// Turns an element by a fixed step every frame (degrees per frame; only the screen axis turns a
// flat element).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Fields.h"

namespace quelt::utils {

class RotateAnimation : public engine::Component {
    ORVANTA_COMPONENT(RotateAnimation)
public:
    std::array<float, 3> speed{0, 0, 1};

    void fields(engine::Fields& f) override { f("speed", speed); }
    void Update() override { rectTransform().localRotation += speed[2]; }
};

}  // namespace quelt::utils
