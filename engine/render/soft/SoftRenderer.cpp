#include "engine/render/soft/SoftRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Renderer";
// Larger frames are refused rather than risking an allocation that takes the machine down.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t(1) << 26;

// The source rectangle in whole pixels, inside the bitmap; an empty one means the whole bitmap.
PixelBox sourcePixels(RectF src, const Bitmap& bitmap) {
    PixelBox whole{0, 0, bitmap.width, bitmap.height};
    if (src.empty()) return whole;
    // Clamped far beyond any bitmap first, so wild values cannot overflow.
    auto edge = [](float v) {
        return int(std::lround(std::clamp(double(v), -double(1 << 24), double(1 << 24))));
    };
    return PixelBox{edge(src.x), edge(src.y), edge(src.x) + edge(src.w), edge(src.y) + edge(src.h)}.intersect(
        whole);
}

// Sine and cosine of an angle in degrees, exact at quarter turns so those land on whole pixels.
std::pair<double, double> sinCosDegrees(double degrees) {
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0) turn += 360;
    if (turn == 0) return {0, 1};
    if (turn == 90) return {1, 0};
    if (turn == 180) return {0, -1};
    if (turn == 270) return {-1, 0};
    double radians = turn * std::numbers::pi / 180;
    return {std::sin(radians), std::cos(radians)};
}

// Two triangles that together are exactly one upright rectangle of one colour, any texture laid
// on it unturned and unmirrored from whole texels: the rectangle and its texels. A sliced image's
// nine parts come so, and drawn as images they cost a fraction of a textured triangle's pixels.
struct UprightQuad {
    RectF dst, src;
    Color color;
};

std::optional<UprightQuad> uprightQuad(const RasterVertex (&first)[3], const RasterVertex (&second)[3],
                                       const Bitmap* texture) {
    const RasterVertex* corners[6] = {&first[0], &first[1], &first[2], &second[0], &second[1], &second[2]};
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const RasterVertex* c : corners) {
        left = std::min(left, c->x), right = std::max(right, c->x);
        top = std::min(top, c->y), bottom = std::max(bottom, c->y);
    }
    if (!(right > left && bottom > top)) return std::nullopt;
    // Corner ids 0-3: bit 0 right, bit 1 bottom. Each triangle holds three distinct ones, and the
    // two leave out opposite corners, so they share a diagonal and cover the rectangle once.
    float u[2] = {NAN, NAN}, v[2] = {NAN, NAN};
    int missing[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const RasterVertex& c = *corners[t * 3 + k];
            if (!(c.color == first[0].color)) return std::nullopt;
            bool atRight = c.x == right, atBottom = c.y == bottom;
            if ((!atRight && c.x != left) || (!atBottom && c.y != top)) return std::nullopt;
            int id = int(atRight) | int(atBottom) << 1;
            if (seen & (1 << id)) return std::nullopt;
            seen |= 1 << id;
            // The texture position follows the column and the row alone.
            float& cu = u[int(atRight)];
            float& cv = v[int(atBottom)];
            if (std::isnan(cu)) cu = c.u;
            if (std::isnan(cv)) cv = c.v;
            if (cu != c.u || cv != c.v) return std::nullopt;
        }
        missing[t] = 15 & ~seen;
    }
    if ((missing[0] | missing[1]) != (1 | 8) && (missing[0] | missing[1]) != (2 | 4)) return std::nullopt;
    UprightQuad quad{{left, top, right - left, bottom - top}, {}, first[0].color};
    if (!texture) return quad;
    auto whole = [](float texel, int limit) {
        return std::abs(texel - std::round(texel)) < 1e-3f && texel >= 0 && texel <= float(limit);
    };
    if (!(u[1] > u[0] && v[1] > v[0]) || !whole(u[0], texture->width) || !whole(u[1], texture->width) ||
        !whole(v[0], texture->height) || !whole(v[1], texture->height))
        return std::nullopt;
    quad.src = {std::round(u[0]), std::round(v[0]), std::round(u[1]) - std::round(u[0]),
                std::round(v[1]) - std::round(v[0])};
    return quad;
}

}  // namespace

SoftRenderer::SoftRenderer(Window* window) : window_(window) {
    if (window && !window->headless()) {
        presenter_ = SoftPresenter::create(*window);
        if (!presenter_) Log::warning(kTag, "frames are drawn but not shown");
    }
}

void SoftRenderer::beginFrame(int width, int height, Color clear) {
    if (inFrame_) Log::warning(kTag, "beginFrame while a frame is open; starting over");
    clips_.reset();
    changed_.reset();
    frameSize_ = {std::max(1, width), std::max(1, height)};
    inFrame_ = false;
    frameFailed_ = true;
    if (frameSize_.width > kMaxSide || frameSize_.height > kMaxSide ||
        int64_t(frameSize_.width) * frameSize_.height > kMaxPixels) {
        Log::error(kTag, "cannot draw a frame of " + std::to_string(frameSize_.width) + "x" +
                             std::to_string(frameSize_.height) + ": too large");
        return;
    }
    try {
        canvas_.begin(frameSize_, pixel::packed(clear));
    } catch (const std::bad_alloc&) {
        Log::error(kTag, "out of memory for a frame of " + std::to_string(frameSize_.width) + "x" +
                             std::to_string(frameSize_.height));
        return;
    }
    inFrame_ = true;
    frameFailed_ = false;
}

void SoftRenderer::beginFrameOver(int width, int height, Color clear, std::span<const RectF> changed) {
    beginFrame(width, height, clear);
    const PixelBox whole{0, 0, frameSize_.width, frameSize_.height};
    changed_.emplace();
    PixelBox bounds{whole.right, whole.bottom, whole.left, whole.top};
    for (const RectF& area : changed) {
        // Whole pixels: those whose centres the area holds, and the partly covered ones around
        // them. Clamped to the frame first, so no edge can overflow.
        auto edge = [](float v, int limit) { return int(std::clamp(v, 0.f, float(limit))); };
        PixelBox box{edge(std::floor(area.x), whole.right), edge(std::floor(area.y), whole.bottom),
                     edge(std::ceil(area.right()), whole.right),
                     edge(std::ceil(area.bottom()), whole.bottom)};
        if (box.empty()) continue;
        changed_->push_back(box);
        bounds = {std::min(bounds.left, box.left), std::min(bounds.top, box.top),
                  std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom)};
    }
    // The canvas draws the whole of a frame whose size differs from the last one.
    if (inFrame_ && canvas_.finishedSize() == frameSize_)
        canvas_.limitTo(changed_->empty() ? PixelBox{} : bounds);
}

void SoftRenderer::applyClip() {
    std::optional<RectF> clip = clips_.current();
    canvas_.setClip(clip ? PixelBox::centresIn(*clip) : PixelBox{0, 0, frameSize_.width, frameSize_.height});
}

void SoftRenderer::pushClip(RectF rect) {
    clips_.push(rect);
    if (inFrame_) applyClip();
}

void SoftRenderer::popClip() {
    clips_.pop();
    if (inFrame_) applyClip();
}

void SoftRenderer::drawRect(RectF dst, Color color) {
    if (!drawing() || dst.empty()) return;
    canvas_.fill(dst, pixel::premultiplied(color));
}

void SoftRenderer::drawImage(const BitmapPtr& bitmap, RectF src, RectF dst, Color tint, float rotationDegrees,
                             PointF pivot) {
    if (!drawing() || !bitmap || bitmap->empty() || dst.empty() || !std::isfinite(rotationDegrees)) return;
    // Outside the part of the frame being drawn: no texture to look up. A turned image stays
    // within the circle about its pivot through its farthest corner.
    if (std::fmod(rotationDegrees, 360.f) == 0) {
        if (!canvas_.reaches(dst)) return;
    } else {
        float dx = std::max(std::abs(pivot.x), std::abs(dst.w - pivot.x));
        float dy = std::max(std::abs(pivot.y), std::abs(dst.h - pivot.y));
        float r = std::hypot(dx, dy);
        if (!canvas_.reaches({dst.x + pivot.x - r, dst.y + pivot.y - r, 2 * r, 2 * r})) return;
    }
    PixelBox from = sourcePixels(src, *bitmap);
    if (from.empty()) return;
    auto [texture, uniform] = textures_.viewOf(bitmap, from);
    if (!texture.pixels) return;
    if (std::fmod(rotationDegrees, 360.f) == 0) {
        // Sampling one colour, bilinear or not, gives that colour: opaque, it is a fill, with the
        // same pixels and many times faster for a tile stretched over the screen.
        if (uniform) {
            pixel::Modulation modulation = pixel::Modulation::of(tint);
            uint32_t texel = modulation.identity() ? *uniform : modulation.apply(*uniform);
            if (pixel::alphaOf(texel) == 255) {
                canvas_.fill(dst, texel);
                return;
            }
        }
        canvas_.drawImage(texture, dst, pixel::Modulation::of(tint));
    } else {
        drawRotated(texture, dst, tint, rotationDegrees, pivot);
    }
}

void SoftRenderer::drawRotated(const TextureView& texture, RectF dst, Color tint, float rotationDegrees,
                               PointF pivot) {
    auto [sine, cosine] = sinCosDegrees(rotationDegrees);
    double cx = double(dst.x) + pivot.x, cy = double(dst.y) + pivot.y;
    auto corner = [&](float x, float y, int u, int v) {
        double dx = x - cx, dy = y - cy;
        return RasterVertex{float(cx + dx * cosine - dy * sine), float(cy + dx * sine + dy * cosine), tint,
                            float(u), float(v)};
    };
    const PixelBox& a = texture.area;
    RasterVertex topLeft = corner(dst.x, dst.y, a.left, a.top);
    RasterVertex topRight = corner(dst.right(), dst.y, a.right, a.top);
    RasterVertex bottomLeft = corner(dst.x, dst.bottom(), a.left, a.bottom);
    RasterVertex bottomRight = corner(dst.right(), dst.bottom(), a.right, a.bottom);
    canvas_.drawTriangle({topLeft, topRight, bottomLeft}, &texture);
    canvas_.drawTriangle({bottomLeft, topRight, bottomRight}, &texture);
}

void SoftRenderer::drawTriangles(const BitmapPtr& textureOrNull, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
    if (!drawing() || !validTriangles(vertices, indices)) return;
    if (textureOrNull && textureOrNull->empty()) return;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Vertex& v : vertices) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    }
    if (left <= right && top <= bottom && !canvas_.reaches({left, top, right - left, bottom - top})) return;
    const int textureWidth = textureOrNull ? textureOrNull->width : 0;
    const int textureHeight = textureOrNull ? textureOrNull->height : 0;
    auto corner = [&](size_t i) {
        const Vertex& v = vertices[indices.empty() ? i : size_t(indices[i])];
        return RasterVertex{v.position.x, v.position.y, v.color, v.uv.x * float(textureWidth),
                            v.uv.y * float(textureHeight)};
    };
    // The whole texture is copied only for triangles that are not upright rectangles.
    std::optional<TextureView> texture;
    auto wholeTexture = [&]() -> const TextureView* {
        if (!textureOrNull) return nullptr;
        if (!texture) {
            texture = TextureView{textures_.pixelsOf(textureOrNull),
                                  textureWidth,
                                  textureHeight,
                                  {0, 0, textureWidth, textureHeight}};
        }
        return texture->pixels ? &*texture : nullptr;
    };
    size_t corners = indices.empty() ? vertices.size() : indices.size();
    for (size_t i = 0; i + 2 < corners; i += 3) {
        RasterVertex triangle[3] = {corner(i), corner(i + 1), corner(i + 2)};
        if (i + 5 < corners) {
            RasterVertex next[3] = {corner(i + 3), corner(i + 4), corner(i + 5)};
            if (auto quad = uprightQuad(triangle, next, textureOrNull.get())) {
                if (textureOrNull)
                    drawImage(textureOrNull, quad->src, quad->dst, quad->color, 0, {});
                else
                    drawRect(quad->dst, quad->color);
                i += 3;
                continue;
            }
        }
        const TextureView* view = wholeTexture();
        if (textureOrNull && !view) return;  // pixels that do not match the size (logged)
        canvas_.drawTriangle(triangle, view);
    }
}

void SoftRenderer::endFrame() {
    if (!inFrame_) {
        if (!frameFailed_) Log::warning(kTag, "endFrame without beginFrame");
        return;
    }
    if (clips_.reset()) Log::warning(kTag, "frame ended with clips still pushed");
    const PixelBox whole{0, 0, frameSize_.width, frameSize_.height};
    std::vector<PixelBox> drawn =
        changed_ ? canvas_.finish(*changed_) : canvas_.finish(std::span<const PixelBox>(&whole, 1));
    changed_.reset();
    haveFinished_ = true;
    inFrame_ = false;
    ++framesFinished_;
    if (presenter_) presenter_->present(canvas_.pixels().data(), canvas_.finishedSize(), drawn);
    textures_.dropReleased();
}

std::optional<Bitmap> SoftRenderer::readBack() {
    if (!haveFinished_) return std::nullopt;
    const std::vector<uint32_t>& frame = canvas_.pixels();
    std::vector<uint8_t> bytes(frame.size() * 4);
    std::memcpy(bytes.data(), frame.data(), bytes.size());
    Size size = canvas_.finishedSize();
    return Bitmap(size.width, size.height, std::move(bytes));
}

Size SoftRenderer::outputSize() const {
    if (frameSize_.width > 0) return frameSize_;
    return window_ ? window_->size() : Size{};
}

}  // namespace engine
