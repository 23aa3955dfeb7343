#pragma once
// Base of everything drawn on a canvas (images, texts, lines). A graphic with raycastTarget
// set takes touches over its rect, so an overlay above a button blocks it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Types.h"
#include "engine/serial/Fields.h"

namespace engine {

class Canvas;
class CanvasPainter;

void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Set by widgets to show their state (a pressed button darkens); not saved with the object.
    Color tint = Color::white();

    void fields(Fields& f) override { f("color", color)("raycastTarget", raycastTarget); }

    // The canvas this graphic is drawn on (the nearest one up the tree).
    Canvas* canvas() const;
    // Whether a screen point (pixels) falls on this graphic and no mask above clips it away.
    virtual bool raycast(Vec2 screenPoint) const;
    // Draws the graphic; the UI renderer calls it for active graphics, parents before children.
    virtual void paint(CanvasPainter&) {}
    // Colour with the widget tint and the alpha of the enclosing canvas groups applied.
    Color effectiveColor() const;
};

}  // namespace engine
