#pragma once
// Base of the layout groups: places the active children inside the own rect less padding,
// aligned by childAlignment. Layout positions run from the top-left corner, x right, y down;
// children are anchored to that corner. Runs in LateUpdate (the outermost group lays out the
// groups nested in it) or at once with layoutNow().
#include <vector>

#include "engine/core/Component.h"
#include "engine/serial/Fields.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Text.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};
void to_json(nlohmann::json& j, const Padding& p);
void from_json(const nlohmann::json& j, Padding& p);

class LayoutGroup : public Component, public ILayoutElement {
public:
    // The nine alignments texts use, with the same names in templates.
    using Alignment = Text::Anchor;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    void fields(Fields& f) override;
    void OnEnable() override { layoutNow(); }
    void LateUpdate() override;

    // Fits this object first when it has a ContentSizeFitter, then places the children and
    // lays out the groups among them.
    void layoutNow();

    // What a layout wants of an object: a text's or an ILayoutElement's preferred size, else its size.
    static Vec2 preferredSizeOf(const GameObject& object);

protected:
    virtual void placeChildren() = 0;

    static float get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
    static void set(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

    std::vector<GameObject*> layoutChildren() const;
    Vec2 innerSize() const;
    float paddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float paddingTotal(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
    // 0, 0.5 or 1 along the axis; on the vertical axis 0 is the top.
    float alignmentOn(int axis) const;
    // Where content needing `required` room starts on the axis.
    float startOffset(int axis, float required) const;
    // Puts a child's rect at `pos` from the top-left along one axis, with a new size or its own.
    static void setChildAlongAxis(GameObject& child, int axis, float pos, float size);
    static void setChildAlongAxis(GameObject& child, int axis, float pos);
};

}  // namespace engine
