#pragma once
// Pixel arithmetic of the software renderer. A pixel is one uint32 holding r, g, b, a bytes in
// memory order, the Bitmap layout, so a frame is read back with one copy. Sources are
// premultiplied before they are blended: "over" is then out = src + dst * (255 - srcA) / 255 on
// all four channels alike, which is what SDL's blend mode stores for a straight-alpha source.
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/render/Types.h"

namespace engine::pixel {

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian RGBA");

// Red and blue (or green and alpha, once shifted down by 8) as two 16-bit lanes.
constexpr uint32_t kLanes = 0x00FF00FFu;

constexpr uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
constexpr uint32_t alphaOf(uint32_t p) { return p >> 24; }

// x / 255, rounded, for x up to 255 * 255.
constexpr uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
// div255 on both lanes at once.
constexpr uint32_t div255Lanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// Every channel times m / 255 (m 0..255).
constexpr uint32_t scale(uint32_t p, uint32_t m) {
    return div255Lanes((p & kLanes) * m) | div255Lanes(((p >> 8) & kLanes) * m) << 8;
}

// A straight-alpha pixel made premultiplied.
constexpr uint32_t premultiply(uint32_t p) {
    uint32_t a = alphaOf(p);
    if (a == 255) return p;
    return div255Lanes((p & kLanes) * a) | div255(((p >> 8) & 0xFF) * a) << 8 | a << 24;
}

// A premultiplied source over a destination pixel.
constexpr uint32_t over(uint32_t dst, uint32_t src) { return src + scale(dst, 255 - alphaOf(src)); }

// Stores or blends one premultiplied source pixel, skipping the work for opaque and empty ones.
inline void put(uint32_t& dst, uint32_t src) {
    uint32_t a = alphaOf(src);
    if (a == 255) {
        dst = src;
    } else if (a != 0) {
        dst = over(dst, src);
    }
}

// p * (256 - w) / 256 + q * w / 256 on every channel (w 0..256).
constexpr uint32_t lerp(uint32_t p, uint32_t q, uint32_t w) {
    uint32_t iw = 256 - w;
    uint32_t rb = (((p & kLanes) * iw + (q & kLanes) * w) >> 8) & kLanes;
    uint32_t ga = ((((p >> 8) & kLanes) * iw + ((q >> 8) & kLanes) * w) >> 8) & kLanes;
    return rb | ga << 8;
}

inline uint32_t toByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return v >= 1 ? 255u : uint32_t(std::lround(v * 255.f));
}

// A colour as the frame stores it, straight.
inline uint32_t packed(Color c) { return pack(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)); }

// A straight colour as a premultiplied source.
inline uint32_t premultiplied(Color c) { return premultiply(packed(c)); }

// A straight tint applied to premultiplied texels: each channel times its factor / 256, where
// the colour factors carry the tint's alpha too. Factors of 256 leave a texel as it is.
struct Modulation {
    uint32_t r = 256, g = 256, b = 256, a = 256;

    static Modulation of(Color tint) {
        auto factor = [](float v) {
            if (!(v > 0)) return 0u;  // also NaN
            return v >= 1 ? 256u : uint32_t(std::lround(v * 256.f));
        };
        float a = std::isnan(tint.a) ? 0.f : std::clamp(tint.a, 0.f, 1.f);
        auto channel = [&](float v) { return factor((std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f)) * a); };
        return {channel(tint.r), channel(tint.g), channel(tint.b), factor(a)};
    }
    bool identity() const { return r == 256 && g == 256 && b == 256 && a == 256; }
    bool invisible() const { return a == 0; }

    // Colour factors never exceed the alpha factor, so the result stays premultiplied.
    uint32_t apply(uint32_t p) const {
        return ((p & 0xFF) * r >> 8) | (((p >> 8) & 0xFF) * g >> 8) << 8 | (((p >> 16) & 0xFF) * b >> 8) << 16 |
               ((p >> 24) * a >> 8) << 24;
    }
};

}  // namespace engine::pixel
