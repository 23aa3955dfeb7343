#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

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

void DrawList::replay(Renderer& target, std::optional<RectF> changed) const {
    if (!begun_) return;
    if (changed)
        target.beginFrameOver(size_.width, size_.height, clear_, *changed);
    else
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

RectF DrawList::boundsOf(const Command& c) const {
    switch (c.op) {
        case Op::Rect:
            return c.dst;
        case Op::Image: {
            if (c.rotationDegrees == 0) return c.dst;
            // The rotated rectangle's corners, turned clockwise about the pivot.
            double radians = double(c.rotationDegrees) * std::numbers::pi / 180;
            double sine = std::sin(radians), cosine = std::cos(radians);
            double cx = double(c.dst.x) + c.pivot.x, cy = double(c.dst.y) + c.pivot.y;
            double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
            for (auto [x, y] : {std::pair{c.dst.x, c.dst.y},
                                {c.dst.right(), c.dst.y},
                                {c.dst.x, c.dst.bottom()},
                                {c.dst.right(), c.dst.bottom()}}) {
                double dx = x - cx, dy = y - cy;
                double px = cx + dx * cosine - dy * sine, py = cy + dx * sine + dy * cosine;
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
            }
            return {float(left), float(top), float(right - left), float(bottom - top)};
        }
        case Op::Triangles: {
            float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
            for (uint32_t i = 0; i < c.vertexCount; ++i) {
                const PointF& p = vertices_[c.firstVertex + i].position;
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
            return c.vertexCount ? RectF{left, top, right - left, bottom - top} : RectF{};
        }
        case Op::PushClip:
        case Op::PopClip:
            break;
    }
    return {};
}

bool DrawList::sameCommand(size_t i, const DrawList& before, size_t j) const {
    const Command& now = commands_[i];
    const Command& then = before.commands_[j];
    if (!(now == then)) return false;
    if (now.op != Op::Triangles) return true;
    return std::equal(vertices_.begin() + now.firstVertex,
                      vertices_.begin() + now.firstVertex + now.vertexCount,
                      before.vertices_.begin() + then.firstVertex, sameVertex) &&
           std::equal(indices_.begin() + now.firstIndex, indices_.begin() + now.firstIndex + now.indexCount,
                      before.indices_.begin() + then.firstIndex);
}

std::optional<RectF> DrawList::changedSince(const DrawList& before) const {
    const RectF whole{0, 0, float(size_.width), float(size_.height)};
    if (!before.begun_ || size_ != before.size_ || !(clear_ == before.clear_)) return whole;
    // What is drawn the same before and after the changed run (a line growing by a segment,
    // a letter lit up) cannot change any pixel by itself; the run's old and new commands can.
    const size_t nowCount = commands_.size(), thenCount = before.commands_.size();
    size_t head = 0;
    while (head < nowCount && head < thenCount && sameCommand(head, before, head)) ++head;
    size_t tail = 0;
    while (tail < nowCount - head && tail < thenCount - head &&
           sameCommand(nowCount - 1 - tail, before, thenCount - 1 - tail))
        ++tail;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    auto include = [&](RectF r) {
        if (!(r.w > 0 && r.h > 0)) return;  // also drops NaN
        left = std::min(left, r.x), right = std::max(right, r.right());
        top = std::min(top, r.y), bottom = std::max(bottom, r.bottom());
    };
    for (const auto& [list, end] : {std::pair{this, nowCount - tail}, std::pair{&before, thenCount - tail}}) {
        for (size_t i = head; i < end; ++i) {
            const Command& c = list->commands_[i];
            // A clip that came, went or moved changes what everything inside it shows.
            if (c.op == Op::PushClip || c.op == Op::PopClip) return whole;
            include(list->boundsOf(c));
        }
    }
    if (left > right || top > bottom) return std::nullopt;
    // Out to whole pixels: a pixel shows a command when its centre is inside.
    left = std::floor(left), top = std::floor(top);
    return RectF{left, top, std::ceil(right) - left, std::ceil(bottom) - top}.intersect(whole);
}

bool DrawList::operator==(const DrawList& o) const {
    // Commands first: a moved quad shows in its vertices, but most changes already do in the commands.
    return begun_ == o.begun_ && size_ == o.size_ && clear_ == o.clear_ && commands_ == o.commands_ &&
           std::equal(vertices_.begin(), vertices_.end(), o.vertices_.begin(), o.vertices_.end(),
                      sameVertex) &&
           indices_ == o.indices_;
}

}  // namespace engine
