#pragma once
// The software renderer's rasteriser: fills, image copies and triangles into one frame of packed
// pixels (see PixelMath.h), each clipped once, when recorded, to a box of whole pixels. A pixel is
// covered when its centre is, ties going to top and left edges, so shapes sharing an edge never
// overlap. The frame is drawn at the end, a band of rows at a time: a band stays in the cache
// however often the UI draws over it, where the whole frame would not. Until then the pixels
// hold the frame finished before.
#include <cstdint>
#include <span>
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
    // Names these texels for as long as they live: two views with one id show the same pixels.
    // 0 when unknown; such a texture is never kept scaled.
    uint64_t id = 0;
};

// A triangle corner: position in pixels, straight colour, texture position in texels.
struct RasterVertex {
    float x = 0, y = 0;
    Color color;
    float u = 0, v = 0;
};

class SoftCanvas {
public:
    SoftCanvas();
    ~SoftCanvas();
    SoftCanvas(const SoftCanvas&) = delete;
    SoftCanvas& operator=(const SoftCanvas&) = delete;

    // Starts a frame that is filled with `clear`, stored as given; the clip is the whole frame.
    void begin(Size size, uint32_t clear);
    // Clips what follows to `box`, within the frame and the limit.
    void setClip(PixelBox box);
    // Records nothing outside `area` for this frame, the bounds of what finish(areas) will draw:
    // what lies outside costs no set-up. Set before drawing; also cuts the current clip.
    void limitTo(PixelBox area);

    // Whether anything inside `bounds` can show in this frame (what limitTo left of it), so a
    // caller can skip preparing what would be cut away.
    bool reaches(RectF bounds) const;

    // Texture pixels must stay alive and unchanged until finish().
    void fill(RectF dst, uint32_t premultipliedColor);
    // All of texture.area stretched over dst, unrotated: texel for pixel at its own size,
    // bilinear when scaled.
    void drawImage(const TextureView& texture, RectF dst, pixel::Modulation tint);
    // One triangle, colours interpolated, textured (bilinear, within its area) when given.
    void drawTriangle(const RasterVertex (&corners)[3], const TextureView* texture);

    // Stretched images kept at their drawn size (see SoftCanvas.cpp); for tests.
    size_t scaledImageCount() const;

    // Draws everything since begin() into the frame's pixels.
    void finish();
    // Draws only inside `areas` and keeps the last finished frame's pixels around them; a frame of
    // another size than the last is drawn whole. Gives the areas drawn, within the frame.
    std::vector<PixelBox> finish(std::span<const PixelBox> areas);
    // The last finished frame, rows top to bottom; empty before the first.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    Size finishedSize() const { return finishedSize_; }

private:
    struct SourceStep;
    struct Command;
    struct Triangle;
    struct Scaled;

    uint32_t* row(int y) { return pixels_.data() + size_t(y) * size_t(size_.width); }
    void drawBands(int bandRows, std::span<const PixelBox> areas);
    void draw(const Command& command, PixelBox box);
    void copyRows(const Command& command, PixelBox box);
    void stretchRows(const Command& command, PixelBox box);
    // Calls emit(y, texels) with each row of `box` of a stretched image, untinted.
    template <class Emit>
    void forEachStretchedRow(const Command& command, PixelBox box, Emit emit);
    // The copy of a stretched image to draw from instead, when it was drawn over the same pixels
    // last frame too; made now when it was not kept yet. Null when it is not kept.
    const Scaled* keptScaled(const Command& command);
    void rasterise(const Triangle& triangle, PixelBox box);

    std::vector<uint32_t> pixels_;
    Size finishedSize_;
    Size size_;
    uint32_t clear_ = 0;
    PixelBox clip_;
    PixelBox limit_;  // what the frame records into: all of it unless limited
    std::vector<Command> commands_;
    std::vector<Triangle> triangles_;
    // Where each column of a stretched image samples its source, for all of the frame's.
    std::vector<SourceStep> columns_;
    // Two source rows of the image being stretched, each blended across its columns, and the row
    // of pixels made from them.
    std::vector<uint32_t> blendedRows_[2], stretchedRow_;
    // Texels for tinting a row.
    std::vector<uint32_t> tintedRow_;
    std::vector<Scaled> scaled_;
    uint64_t frameNumber_ = 0;
    // The commands touching each band: band b's are bandCommands_[bandStart_[b] .. bandStart_[b + 1]).
    std::vector<size_t> bandStart_, bandFill_, bandCommands_;
};

}  // namespace engine
