#pragma once
// A component that knows the size it would like (a text its rendered size, a layout group the
// room its children take); layout groups and size fitters ask it.
#include "engine/core/Math.h"

namespace engine {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual Vec2 preferredSize() const = 0;
};

}  // namespace engine
