#pragma once
// Smooth-edged drawing for the pictures the build makes: a shape is a signed distance from a
// point to its edge (negative inside), painted over what the image already holds.
#include <functional>

#include "engine/render/Bitmap.h"

namespace content {

using Shape = std::function<float(float x, float y)>;

// A pixel rectangle [left, right) x [top, bottom); painting outside it is skipped.
struct PixelBox {
    int left, top, right, bottom;
};

// `top` laid over `under` (straight alpha).
engine::Color Over(engine::Color top, engine::Color under);
// Paints `shape` in `colour`, its edge smoothed over one pixel; `bounds`, when given, must hold
// the whole shape and only saves time.
void Paint(engine::Bitmap& image, const Shape& shape, engine::Color colour);
void Paint(engine::Bitmap& image, const Shape& shape, engine::Color colour, PixelBox bounds);
// Lays `source` over `image` with its top-left corner at (left, top).
void Stamp(engine::Bitmap& image, const engine::Bitmap& source, int left, int top);

Shape RoundRect(float left, float top, float width, float height, float radius);
Shape Disc(float cx, float cy, float r);
// The outline of `shape`, `width` thick.
Shape Outline(Shape shape, float width);
Shape Segment(float ax, float ay, float bx, float by, float width);
Shape Union(Shape a, Shape b);
// A triangle pointing right inside the square of side `size` centred on (cx, cy).
Shape PlayArrow(float cx, float cy, float size);
// A leaf: the overlap of two circles, `length` long, pointing along `angle` (radians) from its
// stem at (x, y).
Shape Leaf(float x, float y, float length, float angle);

// Hue in turns, saturation and value 0..1.
engine::Color Hsv(float hue, float saturation, float value);

}  // namespace content
