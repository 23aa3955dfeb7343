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

// How far ahead the matching of two frames' commands looks for the next pair drawn alike: a few
// commands come or go where a letter lights up or a line gains a segment.
constexpr size_t kLookAhead = 16;
// Each area drawn costs a pass over the commands in its rows: two areas are drawn as one when
// their bounding box is not much larger than what they cover.
constexpr double kJoinGrowth = 1.3;
constexpr double kJoinSlackPixels = 48 * 48;

double areaOf(const RectF& r) {
    return double(r.w) * double(r.h);
}
RectF unite(const RectF& a, const RectF& b) {
    float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}
// The pixels drawn again beyond those the two cover, when drawn as one box.
double joinCost(const RectF& a, const RectF& b) {
    return areaOf(unite(a, b)) - (areaOf(a) + areaOf(b) - areaOf(a.intersect(b)));
}
bool worthJoining(const RectF& a, const RectF& b) {
    double covered = areaOf(a) + areaOf(b) - areaOf(a.intersect(b));
    return areaOf(unite(a, b)) <= covered * kJoinGrowth + kJoinSlackPixels;
}

// Adds a changed rectangle to the few kept, joining it with those it is worth joining, and the
// two cheapest to join when there are too many.
void addChangedArea(std::vector<RectF>& areas, RectF area, size_t maxAreas) {
    for (size_t k = 0; k < areas.size();) {
        if (worthJoining(areas[k], area)) {
            area = unite(areas[k], area);
            areas.erase(areas.begin() + std::ptrdiff_t(k));
            k = 0;  // the larger area may now be worth joining one passed over
        } else {
            ++k;
        }
    }
    areas.push_back(area);
    if (areas.size() <= maxAreas) return;
    size_t bestA = 0, bestB = 1;
    double best = INFINITY;
    for (size_t a = 0; a < areas.size(); ++a)
        for (size_t b = a + 1; b < areas.size(); ++b)
            if (double cost = joinCost(areas[a], areas[b]); cost < best) best = cost, bestA = a, bestB = b;
    areas[bestA] = unite(areas[bestA], areas[bestB]);
    areas.erase(areas.begin() + std::ptrdiff_t(bestB));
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

void DrawList::replay(Renderer& target, std::span<const RectF> changed) const {
    if (!begun_) return;
    if (!changed.empty())
        target.beginFrameOver(size_.width, size_.height, clear_, changed);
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

std::vector<RectF> DrawList::changedSince(const DrawList& before) const {
    const RectF whole{0, 0, float(size_.width), float(size_.height)};
    if (!before.begun_ || size_ != before.size_ || !(clear_ == before.clear_)) return {whole};
    // The two lists are matched in order. A pixel outside every unmatched command's bounds is
    // drawn by matched commands alone, the same ones in the same order: it cannot have changed.
    // Clips are matched too, so every matched command draws under the same clips; a clip that
    // came, went or moved changes what everything inside it shows.
    std::vector<RectF> areas;
    // A clip changed or the whole frame is to be drawn: nothing further can add to it (a fade of
    // everything changes every command, each costing a look ahead).
    bool clipChanged = false;
    auto done = [&] { return clipChanged || (areas.size() == 1 && areas[0] == whole); };
    auto changed = [&](const DrawList& list, size_t i) {
        const Command& c = list.commands_[i];
        if (c.op == Op::PushClip || c.op == Op::PopClip) {
            clipChanged = true;
            return;
        }
        RectF r = list.boundsOf(c);
        if (!(r.w > 0 && r.h > 0)) return;  // also drops NaN
        // Out to whole pixels (a pixel shows a command when its centre is inside), within the
        // frame; the frame's edge first, so a NaN edge gives it.
        float left = std::max(0.f, std::floor(r.x)), top = std::max(0.f, std::floor(r.y));
        float right = std::min(whole.w, std::ceil(r.right())),
              bottom = std::min(whole.h, std::ceil(r.bottom()));
        if (right > left && bottom > top)
            addChangedArea(areas, {left, top, right - left, bottom - top}, kMaxChangedAreas);
    };
    const size_t nowCount = commands_.size(), thenCount = before.commands_.size();
    size_t i = 0, j = 0;
    while (i < nowCount && j < thenCount && !done()) {
        if (sameCommand(i, before, j)) {
            ++i, ++j;
            continue;
        }
        // The nearest pair drawn alike again: `added` new commands before it, `gone` old ones.
        // None near: one command changed into another.
        size_t added = 1, gone = 1;
        bool found = false;
        for (size_t distance = 1; distance <= kLookAhead && !found; ++distance) {
            for (size_t a = 0; a <= distance; ++a) {
                size_t b = distance - a;
                if (i + a < nowCount && j + b < thenCount && sameCommand(i + a, before, j + b)) {
                    added = a, gone = b, found = true;
                    break;
                }
            }
        }
        for (size_t k = 0; k < added; ++k) changed(*this, i + k);
        for (size_t k = 0; k < gone; ++k) changed(before, j + k);
        i += added, j += gone;
    }
    for (; i < nowCount && !done(); ++i) changed(*this, i);
    for (; j < thenCount && !done(); ++j) changed(before, j);
    if (clipChanged) return {whole};
    return areas;
}

bool DrawList::operator==(const DrawList& o) const {
    // Commands first: a moved quad shows in its vertices, but most changes already do in the commands.
    return begun_ == o.begun_ && size_ == o.size_ && clear_ == o.clear_ && commands_ == o.commands_ &&
           std::equal(vertices_.begin(), vertices_.end(), o.vertices_.begin(), o.vertices_.end(),
                      sameVertex) &&
           indices_ == o.indices_;
}

}  // namespace engine
