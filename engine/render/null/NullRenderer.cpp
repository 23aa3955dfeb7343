/*
 * Records draw calls instead of drawing them. beginFrame() clears the commands and clips, each
 * draw call passes through record(), which stamps the current clip on it, and endFrame() remembers
 * the size and clear colour for readBack(). The commands outlive endFrame() and go only when the
 * next frame begins.
 */
#include "engine/render/null/NullRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

RectF boundsOf(std::span<const Vertex> vertices) {
    // Without this, the extreme starting values below would come out as a nonsense rectangle.
    // Vertices that no index uses count towards the bounds too.
    if (vertices.empty()) return {};
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (const Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        top = std::min(top, v.position.y);
        right = std::max(right, v.position.x);
        bottom = std::max(bottom, v.position.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

void NullRenderer::beginFrame(int width, int height, Color clear) {
    // lastFrame_ is left alone, so readBack() during a frame still gives the one before.
    commands_.clear();
    clips_.reset();
    size_ = {std::max(0, width), std::max(0, height)};
    clear_ = clear;
}

void NullRenderer::record(DrawCommand command) {
    // Set here for all kinds of command, as the clip stack may change right after the call.
    command.clip = clips_.current();
    commands_.push_back(std::move(command));
}

void NullRenderer::drawRect(RectF dst, Color color) {
    record({.kind = DrawKind::Rect, .dst = dst, .color = color});
}

void NullRenderer::drawImage(const BitmapPtr& bitmap, RectF src, RectF dst, Color tint, float rotationDegrees,
                             PointF pivot) {
    if (!bitmap) return;
    // Resolved now, so a recorded src gives the real part: an empty one on a 64 x 32 bitmap is
    // stored as 0, 0, 64, 32.
    if (src.empty()) src = {0, 0, float(bitmap->width), float(bitmap->height)};
    record({.kind = DrawKind::Image,
            .dst = dst,
            .color = tint,
            .bitmap = bitmap,
            .src = src,
            .rotationDegrees = rotationDegrees,
            .pivot = pivot});
}

void NullRenderer::drawTriangles(const BitmapPtr& textureOrNull, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
    if (!validTriangles(vertices, indices)) return;
    record({.kind = DrawKind::Triangles,
            .dst = boundsOf(vertices),
            .color = Color::white(),
            .bitmap = textureOrNull,
            .vertexCount = vertices.size(),
            .indexCount = indices.size()});
}

void NullRenderer::pushClip(RectF rect) { clips_.push(rect); }

void NullRenderer::popClip() { clips_.pop(); }

void NullRenderer::endFrame() {
    // Clips left over are dropped here with a warning and do not reach the next frame.
    if (clips_.reset()) Log::warning("Renderer", "frame ended with clips still pushed");
    lastFrame_ = {size_, clear_};
    ++framesFinished_;
}

std::optional<Bitmap> NullRenderer::readBack() {
    if (!lastFrame_) return std::nullopt;
    return Bitmap(lastFrame_->first.width, lastFrame_->first.height, lastFrame_->second);
}

}  // namespace engine
