#pragma once
// Small value types of the 2D renderer. Screen coordinates are pixels, origin top-left, y down.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); nullopt for anything else.
    static std::optional<Color> fromHex(std::string_view text);
    static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }

    // Channels clamped and rounded to 0..255, in r, g, b, a order.
    std::array<uint8_t, 4> toRgba8() const;
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

struct PointF {
    float x = 0, y = 0;
    bool operator==(const PointF&) const = default;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool empty() const { return !(w > 0 && h > 0); }
    bool contains(PointF p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    // The overlap of both rectangles; empty (zero size) when they do not overlap.
    RectF intersect(const RectF& o) const {
        float left = std::max(x, o.x), top = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {left, top, std::max(0.f, r - left), std::max(0.f, b - top)};
    }
    bool operator==(const RectF&) const = default;
};

// One corner of a triangle. uv are normalised texture coordinates (0..1 across the bitmap).
struct Vertex {
    PointF position;
    Color color;
    PointF uv;
};

}  // namespace engine
