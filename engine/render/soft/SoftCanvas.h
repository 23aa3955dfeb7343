#pragma once
// The software renderer's rasteriser: fills, image copies and triangles into one frame of packed
// pixels (see PixelMath.h), each call clipped once to a box of whole pixels. A pixel is covered
// when its centre is, ties going to top and left edges, so shapes sharing an edge never overlap.
#include <cstdint>
#include <vector>

#include "engine/render/Types.h"
#include "engine/render/soft/PixelMath.h"

namespace engine {

// Whole pixels from left/top up to, not including, right/bottom.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    // The pixels whose centres lie inside r; empty for NaN.
    static PixelBox centresIn(RectF r);
    bool empty() const { return right <= left || bottom <= top; }
    PixelBox intersect(const PixelBox& o) const;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelBox&) const = default;
};

// Premultiplied texels, sampled only inside `area` (the part of the texture being drawn).
struct TextureView {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    PixelBox area;
};

// Where one destination pixel samples its source along one axis.
struct SourceStep {
    int from = 0, to = 0;
    uint32_t weight = 0;  // of `to`, 0..255 of 256
};

// A triangle corner: position in pixels, straight colour, texture position in texels.
struct RasterVertex {
    float x = 0, y = 0;
    Color color;
    float u = 0, v = 0;
};

class SoftCanvas {
public:
    // Starts a frame filled with `clear`, stored as given; the clip is the whole frame.
    void begin(Size size, uint32_t clear);
    Size size() const { return size_; }
    // Clips what follows to `box`, within the frame.
    void setClip(PixelBox box);
    // Hands the frame's pixels over, taking `other`'s buffer for the next frame.
    void swapPixels(std::vector<uint32_t>& other);

    void fill(RectF dst, uint32_t premultipliedColor);
    // All of texture.area stretched over dst, unrotated: texel for pixel at its own size,
    // bilinear when scaled.
    void drawImage(const TextureView& texture, RectF dst, pixel::Modulation tint);
    // One triangle, colours interpolated, textured (bilinear, within its area) when given.
    void drawTriangle(const RasterVertex (&corners)[3], const TextureView* texture);

private:
    uint32_t* row(int y) { return pixels_.data() + size_t(y) * size_t(size_.width); }
    void fillBox(PixelBox box, uint32_t premultipliedColor);
    template <bool kTinted>
    void copyRows(const TextureView& texture, PixelBox box, RectF dst, pixel::Modulation tint);
    template <bool kTinted>
    void stretchRows(const TextureView& texture, PixelBox box, RectF dst, pixel::Modulation tint);

    std::vector<uint32_t> pixels_;
    Size size_;
    PixelBox clip_;
    // Where each column of the image being stretched samples its source; kept between calls so
    // drawing allocates nothing.
    std::vector<SourceStep> columns_;
};

}  // namespace engine
