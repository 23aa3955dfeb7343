#pragma once
// Clips the children of its object to its rect, on screen and for touches. Mask draws its own
// graphic only with showMaskGraphic; RectMask2D has none to draw. Clipping is by the rect's
// bounding box on screen, so a rotated mask clips to the box around it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"

namespace engine {

class GameObject;

class Mask : public Component {
    ORVANTA_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;
    void fields(Fields& f) override { f("showMaskGraphic", showMaskGraphic); }

    // Whether a screen point is clipped away from `object` by an enabled mask above it.
    static bool hides(const GameObject& object, Vec2 screenPoint);
};

class RectMask2D : public Component {
    ORVANTA_COMPONENT(RectMask2D)
};

// Whether an enabled Mask or RectMask2D on this object clips its children.
bool clipsChildren(const GameObject& object);

}  // namespace engine
