#pragma once
// The root of a UI tree. Its rect is the screen measured in canvas units: the reference
// resolution (1080x1920) scaled to the screen with a match factor between width (0) and
// height (1), as canvas scalers of this kind do. Canvas space is y-up with the origin at the
// screen centre; screen space is pixels, origin top-left, y down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"

namespace engine {

class Canvas : public Component {
    ORVANTA_COMPONENT(Canvas)
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;  // higher canvases draw above and get touches first

    void fields(Fields& f) override {
        f("referenceResolution", referenceResolution)("match", matchWidthOrHeight)("sortingOrder", sortingOrder);
    }
    void Awake() override { fit(); }
    void LateUpdate() override { fit(); }

    // Canvas units per screen pixel, inverted: pixels per canvas unit.
    float scaleFactor() const;
    Vec2 screenToCanvas(Vec2 screenPixels) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    // Sizes the root rect to the screen; called every frame and when the screen changes.
    void fit();
};

}  // namespace engine
