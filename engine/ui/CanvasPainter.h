#pragma once
// What a graphic draws with while the UI renderer walks its canvas: the renderer, the mapping
// from canvas space (y-up, origin at the centre) to screen pixels, the alpha of the canvas groups
// above, and, while a shadow or outline is drawn, its offset and colour.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class RectTransform;

class CanvasPainter {
public:
    CanvasPainter(Renderer& renderer, Vec2 screenSize, float pixelsPerUnit);

    Renderer& renderer() const { return renderer_; }
    // Screen pixels per canvas unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    Affine2D worldToScreen() const;
    Affine2D localToScreen(const RectTransform& t) const;
    // A graphic's own colour as drawn: with its widget tint and faded by the groups above, or the
    // effect colour in its place.
    Color tint(Color own) const;

    // The mesh's vertices through `toScreen`, their colours through tint().
    void drawMesh(const Affine2D& toScreen, const UIMesh& mesh, const BitmapPtr& texture) const;
    // A rectangle of local space showing `src` of the bitmap (or a plain colour without one): an
    // image or rect command while it stays an upright rectangle on screen, else two triangles.
    void drawQuad(const Affine2D& toScreen, Rect local, const BitmapPtr& bitmap, RectF src, Color color) const;
    // The screen pixels a local rectangle covers (its bounding box once mapped).
    static RectF screenBounds(const Affine2D& toScreen, Rect local);

    struct Effect {
        Vec2 offset;  // local units
        Color color;
    };
    // Set by the UI renderer as it walks the tree.
    float groupAlpha = 1;
    Color widgetTint = Color::white();
    std::optional<Effect> effect;

private:
    Affine2D canvasToScreen() const;

    Renderer& renderer_;
    Vec2 screenSize_;
    float pixelsPerUnit_;
};

}  // namespace engine
