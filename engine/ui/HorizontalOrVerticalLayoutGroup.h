#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart. A child keeps its own
// size unless the group controls that axis, which sets it to the child's preferred size; force
// expand shares the room left over between the children (their size when controlled, else
// their slot, in which they are aligned).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void fields(Fields& f) override;
    Vec2 preferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}
    void placeChildren() override;

private:
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    // The child's size on the axis before any expansion.
    float childSize(const GameObject& child, int axis) const;
    void placeAlongMainAxis(const std::vector<GameObject*>& children) const;
    void placeAlongCrossAxis(const std::vector<GameObject*>& children) const;

    int axis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ORVANTA_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ORVANTA_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace engine
