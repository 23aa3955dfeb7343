/*
 * Draws smooth-edged shapes from distance functions. Each builder returns a closure holding its
 * own copies of the arguments, so Outline and Union can wrap other shapes with plain arithmetic on
 * the distance. Paint asks for one distance per pixel and blends through Over, as Stamp does with
 * a bitmap's pixels.
 */
#include "tools/orvanta-content/ShapeDrawing.h"

#include <algorithm>
#include <cmath>

namespace content {
using engine::Bitmap;
using engine::Color;

Color Over(Color top, Color under) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return Color::transparent();
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

void Paint(Bitmap& image, const Shape& shape, Color colour) {
    Paint(image, shape, colour, {0, 0, image.width, image.height});
}

void Paint(Bitmap& image, const Shape& shape, Color colour, PixelBox bounds) {
    for (int y = std::max(bounds.top, 0); y < std::min(bounds.bottom, image.height); ++y)
        for (int x = std::max(bounds.left, 0); x < std::min(bounds.right, image.width); ++x) {
            // Sampled at the pixel centre: a distance of -0.5 or less gives full coverage, 0 gives
            // half, 0.5 or more gives none.
            float coverage = std::clamp(0.5f - shape(x + 0.5f, y + 0.5f), 0.f, 1.f);
            if (coverage > 0)
                image.setPixel(x, y, Over(colour.withAlpha(colour.a * coverage), image.pixel(x, y)));
        }
}

void Stamp(Bitmap& image, const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            if (Color c = source.pixel(x, y); c.a > 0)
                image.setPixel(left + x, top + y, Over(c, image.pixel(left + x, top + y)));
}

Shape RoundRect(float left, float top, float width, float height, float radius) {
    return [=](float x, float y) {
        // Measured from the rectangle shrunk by the radius, which is subtracted at the end: for
        // 100 x 40 with radius 10, the middle of the right side has qx 10 and qy -10, so the
        // result is 0.
        float qx = std::abs(x - (left + width / 2)) - (width / 2 - radius);
        float qy = std::abs(y - (top + height / 2)) - (height / 2 - radius);
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

Shape Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape Outline(Shape shape, float width) {
    return [=](float x, float y) { return std::abs(shape(x, y)) - width / 2; };
}

Shape Segment(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        float dx = bx - ax, dy = by - ay;
        float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        return std::hypot(x - ax - t * dx, y - ay - t * dy) - width / 2;
    };
}

Shape Union(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape PlayArrow(float cx, float cy, float size) {
    return [=](float x, float y) {
        const float h = size / 2;
        float fromLeft = (cx - h * 0.8f) - x;
        // 1.8 is close to the length of the normal (1.6, 0.8), which makes this nearly a distance.
        // With size 100 the tip lies 50 right of cx, the left edge 40 left of it.
        float slant = (std::abs(y - cy) * 1.6f + (x - cx) * 0.8f - h * 0.8f) / 1.8f;
        return std::max(fromLeft, slant);
    };
}

Shape Leaf(float x, float y, float length, float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    // Both circles pass through stem and tip: length 100 gives radius 65 and centres about 41.5 to
    // either side of the middle.
    const float r = length * 0.65f, offset = std::sqrt(r * r - length * length / 4);
    const float mx = x + dx * length / 2, my = y + dy * length / 2;
    const float ax = mx - dy * offset, ay = my + dx * offset, bx = mx + dy * offset, by = my - dx * offset;
    return [=](float px, float py) {
        return std::max(std::hypot(px - ax, py - ay), std::hypot(px - bx, py - by)) - r;
    };
}

Color Hsv(float hue, float saturation, float value) {
    auto channel = [&](float n) {
        // Hue 0 gives k = 5, 3 and 1, so red keeps the full value and the others fall to value *
        // (1 - saturation).
        float k = std::fmod(n + hue * 6, 6.f);
        return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.f, 1.f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace content
