/*
 * Turns a sprite, or a plain colour, into quads and meshes in the rect's local space, which paint
 * sends to the painter with a local-to-screen transform. Borders take the nine-part mesh, straight
 * fills a cropped quad, radial fills a triangle fan, and the rest one quad. Positions inside the
 * rect and sprite are handled as fractions from 0 to 1 with y up, and are flipped only when
 * converted to pixels or texture coordinates.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EnumJson.h"

namespace engine {
namespace {

constexpr std::pair<Image::Type, const char*> kTypeNames[] = {
    {Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"}, {Image::Type::Filled, "Filled"}};
constexpr std::pair<Image::FillMethod, const char*> kFillNames[] = {
    {Image::FillMethod::Horizontal, "Horizontal"}, {Image::FillMethod::Vertical, "Vertical"},
    {Image::FillMethod::Radial90, "Radial90"},     {Image::FillMethod::Radial180, "Radial180"},
    {Image::FillMethod::Radial360, "Radial360"}};

constexpr float kPi = 3.14159265358979f;
// One sprite pixel is one canvas unit at this many pixels per unit.
constexpr float kReferencePixelsPerUnit = 100;

// A radial fill sweeps around `centre` (fractions of the rect) starting at an angle
// (degrees, counter-clockwise from +x) that depends on the direction.
struct RadialStart {
    Vec2 centre;
    float clockwise, counterClockwise;
};

// Per method, per origin.
constexpr RadialStart kRadial90[] = {
    {{0, 0}, 90, 0}, {{0, 1}, 0, -90}, {{1, 1}, -90, 180}, {{1, 0}, 180, 90}};
// The first entry pivots on the bottom middle: clockwise runs from 180 degrees over the top to 0,
// counter-clockwise the other way.
constexpr RadialStart kRadial180[] = {
    {{0.5f, 0}, 180, 0}, {{0, 0.5f}, 90, -90}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 90}};
// A full circle can start at the same angle in both directions, so each pair is equal.
constexpr RadialStart kRadial360[] = {
    {{0.5f, 0.5f}, -90, -90}, {{0.5f, 0.5f}, 0, 0}, {{0.5f, 0.5f}, 90, 90}, {{0.5f, 0.5f}, 180, 180}};

Vec2 direction(float degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }

// Where a ray from a point inside (or on the edge of) the unit square leaves it.
Vec2 squareExit(Vec2 from, float degrees) {
    // In floats cos(90 degrees) isn't exactly 0. Without this margin a ray going up from the left
    // edge could seem to leave at once, with t = 0.
    constexpr float eps = 1e-6f;
    Vec2 d = direction(degrees);
    // Longer than the square's diagonal of about 1.41, so one of the edges below shortens it.
    float t = 2;
    if (d.x > eps) t = std::min(t, (1 - from.x) / d.x);
    if (d.x < -eps) t = std::min(t, -from.x / d.x);
    if (d.y > eps) t = std::min(t, (1 - from.y) / d.y);
    if (d.y < -eps) t = std::min(t, -from.y / d.y);
    return from + d * t;
}

// fmod keeps the sign, so -90 stays -90 until 360 is added, giving 270.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.f);
    return d < 0 ? d + 360 : d;
}

}  // namespace

void to_json(nlohmann::json& j, const Image::Type& v) { enumToJson(j, v, kTypeNames); }
void from_json(const nlohmann::json& j, Image::Type& v) { enumFromJson(j, v, kTypeNames); }
void to_json(nlohmann::json& j, const Image::FillMethod& v) { enumToJson(j, v, kFillNames); }
void from_json(const nlohmann::json& j, Image::FillMethod& v) { enumFromJson(j, v, kFillNames); }

void Image::fields(Fields& f) {
    Graphic::fields(f);
    sprite_.field(f, "sprite");
    f("imageType", type)("fillMethod", fillMethod)("fillOrigin", fillOrigin)("fillClockwise", fillClockwise)(
        "fillAmount", fillAmount)("preserveAspect", preserveAspect);
}

const SpritePtr& Image::sprite() const { return sprite_.get(engine().resources()); }

void Image::setSprite(SpritePtr sprite) { sprite_.set(std::move(sprite)); }

// An empty path clears the sprite without asking the resources for anything.
void Image::setSprite(std::string_view path) {
    sprite_.set(path.empty() ? nullptr : engine().resources().loadSprite(path));
}

void Image::SetNativeSize() {
    // A sprite 64 pixels wide at 50 pixels per unit becomes 64 * 100 / 50 = 128 units wide.
    // Without a sprite the rect keeps its size.
    if (const SpritePtr& s = sprite()) rectTransform().setSize(s->size() * (kReferencePixelsPerUnit / s->pixelsPerUnit));
}

Rect Image::drawRect() const {
    Rect r = rectTransform().rect();
    const SpritePtr& s = sprite();
    // The zero checks come before the divisions below; such a rect or sprite has no usable aspect.
    if (!preserveAspect || !s || s->rect.w <= 0 || s->rect.h <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = s->rect.w / s->rect.h;
    // The tighter side decides. A square sprite in a 200 by 100 rect has 2 > 1, so the height
    // limits it to 100 by 100, centred.
    Vec2 size = r.width / r.height > aspect ? Vec2{r.height * aspect, r.height} : Vec2{r.width, r.width / aspect};
    Vec2 centre = r.center();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Needs a sprite, so callers check for one first. Pixel rows run downwards while fractions run up:
// the lower half, y from 0 to 0.5, starts at r.y + 0.5 * r.h.
RectF Image::sourcePixels(Vec2 from, Vec2 to) const {
    const SpritePtr& s = sprite();
    const RectF& r = s->rect;
    return {r.x + from.x * r.w, r.y + (1 - to.y) * r.h, (to.x - from.x) * r.w, (to.y - from.y) * r.h};
}

UIVertex Image::vertexAt(Rect r, Vec2 f) const {
    const SpritePtr& s = sprite();
    PointF uv = s ? s->uvAt(f) : PointF{f.x, 1 - f.y};
    return {r.min() + r.size() * f, uv, color};
}

Image::Part Image::linearFill(Rect r) const {
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    bool horizontal = fillMethod == FillMethod::Horizontal;
    bool fromFar = fillOrigin == 1;  // Right or Top
    Part part{r};
    // References into part, so the writes below change its fractions. The local rect has to be
    // computed after them; an amount of 0.25 from the far end gives 0.75 to 1.
    float& lo = horizontal ? part.from.x : part.from.y;
    float& hi = horizontal ? part.to.x : part.to.y;
    if (fromFar)
        lo = 1 - amount;
    else
        hi = amount;
    part.local = {r.x + r.width * part.from.x, r.y + r.height * part.from.y, r.width * (part.to.x - part.from.x),
                  r.height * (part.to.y - part.from.y)};
    return part;
}

// Requires a sprite, which paint has checked. It uses the full rect, so preserveAspect doesn't
// affect sliced images.
void Image::slicedMesh(UIMesh& mesh) const {
    Rect r = rectTransform().rect();
    const SpritePtr& s = sprite();
    SpriteBorder b = s->border;
    float unit = kReferencePixelsPerUnit / s->pixelsPerUnit;
    // Edges in local units, shrunk together when the rect is smaller than both borders.
    float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit, top = b.top * unit;
    // Borders of 30 and 30 in a width of 40 get k = 2/3 and become 20 each, so the edges meet
    // instead of crossing.
    if (left + right > r.width && left + right > 0) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float xs[] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    float ys[] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // Texture fractions keep the unshrunk borders, so tight corners are squeezed rather than
    // cropped.
    float us[] = {0, b.left / s->rect.w, 1 - b.right / s->rect.w, 1};
    float vs[] = {0, b.bottom / s->rect.h, 1 - b.top / s->rect.h, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Drops cells without area, such as a missing border or a middle that has been
            // squeezed away.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            auto at = [&](int c, int rw) {
                return UIVertex{{xs[c], ys[rw]}, s->uvAt({us[c], vs[rw]}), color};
            };
            mesh.quad(at(col, row), at(col, row + 1), at(col + 1, row + 1), at(col + 1, row));
        }
    }
}

void Image::radialMesh(UIMesh& mesh, Rect r) const {
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    int origin = std::clamp(fillOrigin, 0, 3);
    const RadialStart& start = fillMethod == FillMethod::Radial90    ? kRadial90[origin]
                               : fillMethod == FillMethod::Radial180 ? kRadial180[origin]
                                                                     : kRadial360[origin];
    float full = fillMethod == FillMethod::Radial90 ? 90.f : fillMethod == FillMethod::Radial180 ? 180.f : 360.f;
    float sweep = full * amount;
    // Angles grow counter-clockwise, so a clockwise sweep subtracts them.
    float turn = fillClockwise ? -1.f : 1.f;
    float from = fillClockwise ? start.clockwise : start.counterClockwise;
    Vec2 c = start.centre;

    // The filled part is a fan from the centre along the rect's edge: where the sweep starts,
    // every corner it passes, where it ends.
    std::vector<std::pair<float, Vec2>> edge{{0.f, squareExit(c, from)}, {sweep, squareExit(c, from + turn * sweep)}};
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        Vec2 d = corner - c;
        // A corner that is the pivot itself has no direction.
        if (d.length() < 1e-6f) continue;
        // Distance travelled from the start in the sweep's own direction. For a clockwise Radial90
        // from the bottom left, the top right corner at 45 degrees is (45 - 90) * -1 = 45 along.
        float along = wrapDegrees((std::atan2(d.y, d.x) * 180 / kPi - from) * turn);
        // Corners at either end are left out, since the end points already cover them and would
        // yield empty triangles.
        if (along > 1e-3f && along < sweep - 1e-3f) edge.push_back({along, corner});
    }
    // Corners were appended after both end points; the fan needs them in sweep order or its
    // triangles would overlap.
    std::sort(edge.begin(), edge.end(), [](auto& a, auto& b) { return a.first < b.first; });
    int centre = mesh.add(vertexAt(r, c));
    int previous = mesh.add(vertexAt(r, edge[0].second));
    for (size_t i = 1; i < edge.size(); ++i) {
        int next = mesh.add(vertexAt(r, edge[i].second));
        mesh.triangle(centre, previous, next);
        previous = next;
    }
}

void Image::paint(CanvasPainter& painter) {
    const SpritePtr& s = sprite();
    BitmapPtr bitmap = s ? s->bitmap : nullptr;
    Affine2D toScreen = painter.localToScreen(rectTransform());
    // A sliced image without a sprite or border falls through to the plain quad.
    if (type == Type::Sliced && s && s->border.any()) {
        UIMesh mesh;
        slicedMesh(mesh);
        painter.drawMesh(toScreen, mesh, bitmap);
        return;
    }
    Rect r = drawRect();
    if (type != Type::Filled) {
        painter.drawQuad(toScreen, r, bitmap, s ? sourcePixels({0, 0}, {1, 1}) : RectF{}, color);
        return;
    }
    if (fillAmount <= 0) return;
    if (fillIsQuad()) {
        Part part = linearFill(r);
        painter.drawQuad(toScreen, part.local, bitmap, s ? sourcePixels(part.from, part.to) : RectF{}, color);
        return;
    }
    UIMesh mesh;
    radialMesh(mesh, r);
    painter.drawMesh(toScreen, mesh, bitmap);
}

}  // namespace engine
