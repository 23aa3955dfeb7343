/*
 * Places children one after another along axis_ and aligns each one separately across it. Both
 * passes take their sizes from childSize, as does preferredSize, so the reported room matches the
 * layout before any expansion. The main pass needs the total of all sizes before it can place the
 * first child.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("spacing", spacing)("childControlWidth", childControlWidth)("childControlHeight", childControlHeight)(
        "childForceExpandWidth", childForceExpandWidth)("childForceExpandHeight", childForceExpandHeight);
}

float HorizontalOrVerticalLayoutGroup::childSize(const GameObject& child, int axis) const {
    return get(controls(axis) ? preferredSizeOf(child) : child.rectTransform().size(), axis);
}

Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    auto children = layoutChildren();
    int cross = 1 - axis_;
    float main = 0, widest = 0;
    for (GameObject* child : children) {
        main += childSize(*child, axis_);
        widest = std::max(widest, childSize(*child, cross));
    }
    // Gaps lie only between children, so none is added for an empty group; the unsigned size() - 1
    // would wrap there.
    if (!children.empty()) main += spacing * float(children.size() - 1);
    Vec2 size;
    set(size, axis_, main + paddingTotal(axis_));
    set(size, cross, widest + paddingTotal(cross));
    return size;
}

void HorizontalOrVerticalLayoutGroup::placeChildren() {
    auto children = layoutChildren();
    placeAlongMainAxis(children);
    placeAlongCrossAxis(children);
}

void HorizontalOrVerticalLayoutGroup::placeAlongMainAxis(const std::vector<GameObject*>& children) const {
    if (children.empty()) return;
    std::vector<float> sizes;
    float total = spacing * float(children.size() - 1);
    for (GameObject* child : children) total += sizes.emplace_back(childSize(*child, axis_));
    float surplus = get(innerSize(), axis_) - total;
    // With inner room 320, three children of 60 and spacing 10, total is 200 and each slot gains
    // 120 / 3 = 40. A negative surplus never shrinks children.
    float extra = expands(axis_) && surplus > 0 ? surplus / float(children.size()) : 0;
    // Expanded slots fill the inner room exactly, leaving nothing to align as a block.
    float pos = extra > 0 ? paddingStart(axis_) : startOffset(axis_, total);
    for (size_t i = 0; i < children.size(); ++i) {
        float slot = sizes[i] + extra;
        if (controls(axis_))
            setChildAlongAxis(*children[i], axis_, pos, slot);
        else
            setChildAlongAxis(*children[i], axis_, pos + (slot - sizes[i]) * alignmentOn(axis_));
        pos += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::placeAlongCrossAxis(const std::vector<GameObject*>& children) const {
    int cross = 1 - axis_;
    float room = get(innerSize(), cross);
    for (GameObject* child : children) {
        // Only a controlled child can stretch across; otherwise force expand has no effect on this
        // axis.
        float size = controls(cross) && expands(cross) ? room : childSize(*child, cross);
        float pos = startOffset(cross, size);
        if (controls(cross))
            setChildAlongAxis(*child, cross, pos, size);
        else
            setChildAlongAxis(*child, cross, pos);
    }
}

}  // namespace engine
