/*
 * Maps shapes to screen pixels, colours them and hands them to the renderer. The UI renderer sets
 * the group alpha, widget tint and effect before a graphic draws, and the transforms and tint()
 * read them on each call. drawQuad() prefers a single image or rect command and falls back to
 * drawMesh(), which sends triangles.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace engine {
namespace {
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
PointF point(Vec2 v) { return {v.x, v.y}; }
}  // namespace

CanvasPainter::CanvasPainter(Renderer& renderer, Vec2 screenSize, float pixelsPerUnit)
    : renderer_(renderer), screenSize_(screenSize), pixelsPerUnit_(pixelsPerUnit) {}

Affine2D CanvasPainter::canvasToScreen() const {
    // The vertical scale is negative because canvas y points up and screen y down.
    return {pixelsPerUnit_, 0, 0, -pixelsPerUnit_, screenSize_.x / 2, screenSize_.y / 2};
}

Affine2D CanvasPainter::worldToScreen() const {
    return effect ? canvasToScreen() * Affine2D::translate(effect->offset) : canvasToScreen();
}

// The effect's offset is applied first, in local space, so a shadow turns and scales with its
// graphic.
Affine2D CanvasPainter::localToScreen(const RectTransform& t) const {
    Affine2D toScreen = canvasToScreen() * t.localToWorld();
    return effect ? toScreen * Affine2D::translate(effect->offset) : toScreen;
}

Color CanvasPainter::tint(Color own) const {
    // An effect takes only the alpha of the graphic's own colour and leaves out the widget tint.
    if (effect) return effect->color.withAlpha(effect->color.a * own.a * groupAlpha);
    Color c = own * widgetTint;
    return c.withAlpha(c.a * groupAlpha);
}

void CanvasPainter::drawMesh(const Affine2D& toScreen, const UIMesh& mesh, const BitmapPtr& texture) const {
    if (mesh.empty()) return;
    std::vector<Vertex> out;
    out.reserve(mesh.vertices.size());
    for (const UIVertex& v : mesh.vertices) out.push_back({point(toScreen.apply(v.position)), tint(v.color), v.uv});
    renderer_.drawTriangles(texture, out, mesh.indices);
}

void CanvasPainter::drawQuad(const Affine2D& toScreen, Rect r, const BitmapPtr& bitmap, RectF src,
                             Color color) const {
    // Written as a negated test so that NaN sizes are rejected too.
    if (!(r.width > 0 && r.height > 0)) return;
    Color c = tint(color);
    if (c.a <= 0) return;
    // Local y points up, so the top-left corner has the smallest x and the largest y.
    Vec2 topLeft = toScreen.apply({r.x, r.y + r.height});
    Vec2 right = toScreen.apply(r.max()) - topLeft;
    Vec2 down = toScreen.apply(r.min()) - topLeft;
    float w = right.length(), h = down.length();
    if (w <= 0 || h <= 0) return;
    // Upright on screen once turned: right-angled and not mirrored.
    bool rectangle = std::abs(dot(right, down)) <= 1e-4f * w * h && cross(right, down) > 0;
    // The length of both edges is above zero here; tiny angles snap to 0 so rounding noise does
    // not count as a turn.
    float angle = std::atan2(right.y, right.x) * kRadToDeg;
    if (std::abs(angle) < 1e-3f) angle = 0;
    // drawRect() takes no angle, so a turned plain rectangle goes to the triangles below.
    if (rectangle && (bitmap || angle == 0)) {
        // The destination is the unturned rectangle around the same centre, which is also the
        // pivot for the angle.
        Vec2 centre = topLeft + (right + down) * 0.5f;
        RectF dst{centre.x - w / 2, centre.y - h / 2, w, h};
        if (bitmap)
            renderer_.drawImage(bitmap, src, dst, c, angle, {w / 2, h / 2});
        else
            renderer_.drawRect(dst, c);
        return;
    }
    // Skewed or mirrored: the same quad as triangles, the bitmap part in texture coordinates.
    float bw = bitmap && bitmap->width > 0 ? float(bitmap->width) : 1;
    float bh = bitmap && bitmap->height > 0 ? float(bitmap->height) : 1;
    RectF s = bitmap && !src.empty() ? src : RectF{0, 0, bw, bh};
    // In a bitmap 200 pixels wide, a source from x 50 to 150 gives u from 0.25 to 0.75.
    PointF uv0{s.x / bw, s.y / bh}, uv1{s.right() / bw, s.bottom() / bh};
    UIMesh mesh;
    // Passes the untinted colour, since drawMesh() applies tint() itself and c would be tinted
    // twice.
    mesh.quad({r.min(), {uv0.x, uv1.y}, color}, {{r.x, r.y + r.height}, uv0, color}, {r.max(), {uv1.x, uv0.y}, color},
              {{r.x + r.width, r.y}, uv1, color});
    drawMesh(toScreen, mesh, bitmap);
}

// All four corners are needed, because after a turn any of them may be the outermost.
RectF CanvasPainter::screenBounds(const Affine2D& toScreen, Rect r) {
    Vec2 corners[4] = {toScreen.apply(r.min()), toScreen.apply({r.x, r.y + r.height}), toScreen.apply(r.max()),
                       toScreen.apply({r.x + r.width, r.y})};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (Vec2 p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace engine
