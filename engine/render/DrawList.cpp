#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {
bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}
}  // namespace

void DrawList::beginFrame(int width, int height, Color clear) {
    begun_ = true;
    size_ = {width, height};
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::drawRect(RectF dst, Color color) {
    commands_.push_back({.op = Op::Rect, .dst = dst, .color = color});
}

void DrawList::drawImage(const BitmapPtr& bitmap, RectF src, RectF dst, Color tint, float rotationDegrees,
                         PointF pivot) {
    commands_.push_back({.op = Op::Image,
                         .dst = dst,
                         .src = src,
                         .color = tint,
                         .bitmap = bitmap,
                         .rotationDegrees = rotationDegrees,
                         .pivot = pivot});
}

void DrawList::drawTriangles(const BitmapPtr& textureOrNull, std::span<const Vertex> vertices,
                             std::span<const int> indices) {
    commands_.push_back({.op = Op::Triangles,
                         .bitmap = textureOrNull,
                         .firstVertex = uint32_t(vertices_.size()),
                         .vertexCount = uint32_t(vertices.size()),
                         .firstIndex = uint32_t(indices_.size()),
                         .indexCount = uint32_t(indices.size())});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::pushClip(RectF rect) {
    commands_.push_back({.op = Op::PushClip, .dst = rect});
}

void DrawList::popClip() {
    commands_.push_back({.op = Op::PopClip});
}

void DrawList::replay(Renderer& target) const {
    if (!begun_) return;
    target.beginFrame(size_.width, size_.height, clear_);
    for (const Command& c : commands_) {
        switch (c.op) {
            case Op::Rect:
                target.drawRect(c.dst, c.color);
                break;
            case Op::Image:
                target.drawImage(c.bitmap, c.src, c.dst, c.color, c.rotationDegrees, c.pivot);
                break;
            case Op::Triangles:
                target.drawTriangles(c.bitmap, std::span(vertices_).subspan(c.firstVertex, c.vertexCount),
                                     std::span(indices_).subspan(c.firstIndex, c.indexCount));
                break;
            case Op::PushClip:
                target.pushClip(c.dst);
                break;
            case Op::PopClip:
                target.popClip();
                break;
        }
    }
    target.endFrame();
}

bool DrawList::Command::operator==(const Command& o) const {
    return op == o.op && dst == o.dst && src == o.src && color == o.color && bitmap == o.bitmap &&
           rotationDegrees == o.rotationDegrees && pivot == o.pivot && vertexCount == o.vertexCount &&
           indexCount == o.indexCount;
}

bool DrawList::operator==(const DrawList& o) const {
    // Commands first: a moved quad shows in its vertices, but most changes already do in the commands.
    return begun_ == o.begun_ && size_ == o.size_ && clear_ == o.clear_ && commands_ == o.commands_ &&
           std::equal(vertices_.begin(), vertices_.end(), o.vertices_.begin(), o.vertices_.end(),
                      sameVertex) &&
           indices_ == o.indices_;
}

}  // namespace engine
