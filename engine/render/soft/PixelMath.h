#pragma once
// Pixel arithmetic of the software renderer. A pixel is one uint32 holding r, g, b, a bytes in
// memory order, the Bitmap layout, so a frame is read back with one copy. Sources are
// premultiplied before they are blended: "over" is then out = src + dst * (255 - srcA) / 255 on
// all four channels alike, which is what SDL's blend mode stores for a straight-alpha source.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/render/Types.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixel {

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian RGBA");

// Red and blue (or green and alpha, once shifted down by 8) as two 16-bit lanes.
constexpr uint32_t kLanes = 0x00FF00FFu;

constexpr uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}
constexpr uint32_t alphaOf(uint32_t p) {
    return p >> 24;
}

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
constexpr uint32_t over(uint32_t dst, uint32_t src) {
    return src + scale(dst, 255 - alphaOf(src));
}

// Stores or blends one premultiplied source pixel, skipping the work for opaque and empty ones.
inline void put(uint32_t& dst, uint32_t src) {
    uint32_t a = alphaOf(src);
    if (a == 255) {
        dst = src;
    } else if (a != 0) {
        dst = over(dst, src);
    }
}

// put() along a run of pixels. Where SSE2 is there, four at a time: UI images (texts above
// all) are mostly runs of empty or opaque texels with blended edges between.
inline void putSpan(uint32_t* out, const uint32_t* in, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
    const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    // x * m / 255 rounded, on 16-bit lanes, as div255 does.
    auto mulDiv255 = [&](__m128i x, __m128i m) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), c128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i a = _mm_and_si128(src, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
        auto* at = reinterpret_cast<__m128i*>(out + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
            _mm_storeu_si128(at, src);
            continue;
        }
        // 255 - alpha in both 16-bit halves of each pixel, then spread over its four channels.
        __m128i a32 = _mm_srli_epi32(src, 24);
        __m128i inverse = _mm_sub_epi16(c255, _mm_or_si128(a32, _mm_slli_epi32(a32, 16)));
        __m128i dst = _mm_loadu_si128(at);
        __m128i low = mulDiv255(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi32(inverse, inverse));
        __m128i high = mulDiv255(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi32(inverse, inverse));
        _mm_storeu_si128(at, _mm_add_epi8(src, _mm_packus_epi16(low, high)));
    }
#endif
    for (; i < count; ++i) put(out[i], in[i]);
}

// p * (256 - w) / 256 + q * w / 256 on every channel (w 0..256).
constexpr uint32_t lerp(uint32_t p, uint32_t q, uint32_t w) {
    uint32_t iw = 256 - w;
    uint32_t rb = (((p & kLanes) * iw + (q & kLanes) * w) >> 8) & kLanes;
    uint32_t ga = ((((p >> 8) & kLanes) * iw + ((q >> 8) & kLanes) * w) >> 8) & kLanes;
    return rb | ga << 8;
}

// lerp() along a run: out[i] = lerp(upper[i], lower[i], w). Four at a time where SSE2 is there,
// with the same 16-bit arithmetic, so both give the same bytes.
inline void lerpSpan(uint32_t* out, const uint32_t* upper, const uint32_t* lower, int count, uint32_t w) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weight = _mm_set1_epi16(short(w)), inverse = _mm_set1_epi16(short(256 - w));
    // Each channel's p * (256 - w) + q * w stays below 2^16, so unsigned 16-bit lanes hold it.
    auto mix = [&](__m128i p, __m128i q) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, inverse), _mm_mullo_epi16(q, weight)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
        __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
        __m128i low = mix(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero));
        __m128i high = mix(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) out[i] = lerp(upper[i], lower[i], w);
}

inline uint32_t toByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return v >= 1 ? 255u : uint32_t(std::lround(v * 255.f));
}

// A colour as the frame stores it, straight.
inline uint32_t packed(Color c) {
    return pack(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
}

// A straight colour as a premultiplied source.
inline uint32_t premultiplied(Color c) {
    return premultiply(packed(c));
}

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
        return ((p & 0xFF) * r >> 8) | (((p >> 8) & 0xFF) * g >> 8) << 8 |
               (((p >> 16) & 0xFF) * b >> 8) << 16 | ((p >> 24) * a >> 8) << 24;
    }
    // apply() along a run, four at a time where SSE2 is there (the same bytes).
    void applySpan(uint32_t* out, const uint32_t* in, int count) const {
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        // A channel times a factor of at most 256 stays below 2^16.
        const __m128i factors =
            _mm_set_epi16(short(a), short(b), short(g), short(r), short(a), short(b), short(g), short(r));
        for (; i + 4 <= count; i += 4) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), factors), 8);
            __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), factors), 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
        }
#endif
        for (; i < count; ++i) out[i] = apply(in[i]);
    }
};

}  // namespace engine::pixel
