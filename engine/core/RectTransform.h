#pragma once
// Layout of a UI object inside its parent's rectangle, as 2D engines of this kind do it:
// anchors (fractions of the parent's rect), a pivot (fraction of the own rect), the anchored
// position of the pivot relative to the anchor reference point, and a size delta added to
// the anchored size. Local space is y-up with the pivot at the origin.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};
    float localRotation = 0;  // degrees about z, counter-clockwise

    // The own rectangle in local space (pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Sets the size along the anchors, keeping the pivot where it is.
    void setSize(Vec2 size);
    void setSizeWithCurrentAnchors(Vec2 size) { setSize(size); }

    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot); }
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Stretches over the whole parent with zero offsets.
    void stretchToParent();

    // Where the pivot sits in the parent's local space.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 p);
    // Local to world (canvas root) space.
    Affine2D localToWorld() const;
    Affine2D worldToLocal() const { return localToWorld().inverse(); }
    Vec2 position() const { return localToWorld().apply({0, 0}); }
    void setPosition(Vec2 world);
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vec2 out[4]) const;
    // World-space bounding box of the own rect.
    Rect worldRect() const;
    // Scale accumulated over the parents (x and y), for sizes in world units.
    Vec2 lossyScale() const;

    GameObject& gameObject() const { return owner_; }

private:
    const RectTransform* parentTransform() const;
    Vec2 anchorReference(const Rect& parentRect) const;
    GameObject& owner_;
};

}  // namespace engine
