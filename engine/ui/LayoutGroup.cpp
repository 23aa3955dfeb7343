/*
 * Drives the layout pass and holds the geometry shared by the concrete groups. layoutNow works
 * from the outside in: fit the own size, place the children, then descend into nested groups.
 * LateUpdate starts it only where no active group sits directly above, so nested groups aren't
 * laid out twice.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"

namespace engine {
namespace {
// Children hang from the top-left corner; the size their anchors gave them becomes their own.
void anchorTopLeft(RectTransform& t) {
    if (t.anchorMin == Vec2{0, 1} && t.anchorMax == Vec2{0, 1}) return;
    // Read before the anchors move, since they contribute to the size. With both anchors at one
    // point, sizeDelta is the size itself.
    Vec2 size = t.size();
    t.anchorMin = t.anchorMax = {0, 1};
    t.sizeDelta = size;
}
}  // namespace

void to_json(nlohmann::json& j, const Padding& p) {
    j = {{"left", p.left}, {"right", p.right}, {"top", p.top}, {"bottom", p.bottom}};
}

void from_json(const nlohmann::json& j, Padding& p) {
    // Missing sides become 0, but a value that isn't an object throws.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected {left, right, top, bottom}", &j);
    p.left = j.value("left", 0.f);
    p.right = j.value("right", 0.f);
    p.top = j.value("top", 0.f);
    p.bottom = j.value("bottom", 0.f);
}

void LayoutGroup::fields(Fields& f) { f("padding", padding)("childAlignment", childAlignment); }

void LayoutGroup::LateUpdate() {
    // A group inside another group is laid out by the outer one, after its own size is set.
    GameObject* parent = gameObject().parent();
    auto* outer = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    if (!outer || !outer->isActiveAndEnabled()) layoutNow();
}

void LayoutGroup::layoutNow() {
    // Placement reads the own size, so fitting has to come first.
    if (auto* fitter = gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->fitNow();
    placeChildren();
    for (GameObject* child : layoutChildren())
        if (auto* group = child->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->layoutNow();
}

// An enabled text wins; otherwise the first enabled layout element in component order answers.
Vec2 LayoutGroup::preferredSizeOf(const GameObject& object) {
    if (auto* text = object.GetComponent<Text>(); text && text->enabled())
        return {text->preferredWidth(), text->preferredHeight()};
    for (auto& c : object.components())
        if (auto* element = dynamic_cast<const ILayoutElement*>(c.get()); element && c->enabled())
            return element->preferredSize();
    return object.rectTransform().size();
}

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (size_t i = 0; i < gameObject().childCount(); ++i)
        if (GameObject* child = gameObject().child(i); child->activeSelf() && !child->destroying()) out.push_back(child);
    return out;
}

Vec2 LayoutGroup::innerSize() const {
    Vec2 size = rectTransform().size();
    return {size.x - paddingTotal(0), size.y - paddingTotal(1)};
}

float LayoutGroup::alignmentOn(int axis) const {
    int index = int(childAlignment);
    // Alignments are numbered row by row: 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5
    // down.
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float required) const {
    // Padding 10, inner room 300, content 200 and centring give 10 + 100 * 0.5 = 60. Content that
    // is too large starts before the padding unless aligned to the start.
    return paddingStart(axis) + (get(innerSize(), axis) - required) * alignmentOn(axis);
}

void LayoutGroup::setChildAlongAxis(GameObject& child, int axis, float pos, float size) {
    // Must precede the size write, or anchoring would overwrite it with the old size.
    anchorTopLeft(child.rectTransform());
    set(child.rectTransform().sizeDelta, axis, size);
    setChildAlongAxis(child, axis, pos);
}

void LayoutGroup::setChildAlongAxis(GameObject& child, int axis, float pos) {
    RectTransform& t = child.rectTransform();
    anchorTopLeft(t);
    // Position depends on the scaled extent, so the size must be set by now. On y, pos 20, height
    // 50 and a middle pivot give -20 - 25 = -45.
    float extent = get(t.sizeDelta, axis) * get(t.localScale, axis);
    if (axis == 0)
        t.anchoredPosition.x = pos + extent * t.pivot.x;
    else
        t.anchoredPosition.y = -pos - extent * (1 - t.pivot.y);
}

}  // namespace engine
