/*
 * Turns anchors, pivot, offsets and size delta into rectangles and transforms. Nothing is cached:
 * rect and localToWorld recurse up through the parents on each call, so a change to a parent shows
 * at once, at a cost that grows with depth. The setters run the same formulas backwards and store
 * their result in anchoredPosition and sizeDelta.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// A root object without a parent lays out inside an empty rect at the origin.
constexpr Rect kNoParent{0, 0, 0, 0};
}  // namespace

const RectTransform* RectTransform::parentTransform() const {
    auto* parent = owner_.parent();
    return parent ? &parent->rectTransform() : nullptr;
}

Rect RectTransform::rect() const {
    Rect parentRect = parentTransform() ? parentTransform()->rect() : kNoParent;
    // With a parent 200 wide, anchors 0 to 1 and a sizeDelta of -20, the width is 180; a pivot of
    // 0.5 then puts the left edge at -90.
    Vec2 size = (anchorMax - anchorMin) * parentRect.size() + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::setSize(Vec2 size) {
    Rect parentRect = parentTransform() ? parentTransform()->rect() : kNoParent;
    sizeDelta = size - (anchorMax - anchorMin) * parentRect.size();
}

void RectTransform::setOffsetMin(Vec2 v) {
    // The opposite edge is read before sizeDelta changes, as it is derived from it. From edges -50
    // and 50 with pivot 0.5, moving the minimum to -30 gives size 80 and position 10, so the
    // maximum stays at 50.
    Vec2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = v + sizeDelta * pivot;
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Vec2 RectTransform::anchorReference(const Rect& parentRect) const {
    Vec2 lo = parentRect.min() + parentRect.size() * anchorMin;
    Vec2 hi = parentRect.min() + parentRect.size() * anchorMax;
    return lo + (hi - lo) * pivot;
}

Vec2 RectTransform::localPosition() const {
    Rect parentRect = parentTransform() ? parentTransform()->rect() : kNoParent;
    return anchorReference(parentRect) + anchoredPosition;
}

void RectTransform::setLocalPosition(Vec2 p) {
    Rect parentRect = parentTransform() ? parentTransform()->rect() : kNoParent;
    anchoredPosition = p - anchorReference(parentRect);
}

Affine2D RectTransform::localToWorld() const {
    Affine2D local = Affine2D::trs(localPosition(), localRotation, localScale);
    const RectTransform* parent = parentTransform();
    return parent ? parent->localToWorld() * local : local;
}

void RectTransform::setPosition(Vec2 world) {
    const RectTransform* parent = parentTransform();
    // The point goes into the parent's space, not this object's own, because localPosition is
    // measured there.
    setLocalPosition(parent ? parent->worldToLocal().apply(world) : world);
}

void RectTransform::worldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine2D m = localToWorld();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.height});
    out[2] = m.apply({r.x + r.width, r.y + r.height});
    out[3] = m.apply({r.x + r.width, r.y});
}

// All four corners are needed, since under rotation any of them can be the extreme one.
Rect RectTransform::worldRect() const {
    Vec2 c[4];
    worldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Multiplies the scales per axis and ignores rotation.
Vec2 RectTransform::lossyScale() const {
    const RectTransform* parent = parentTransform();
    return parent ? parent->lossyScale() * localScale : localScale;
}

}  // namespace engine
