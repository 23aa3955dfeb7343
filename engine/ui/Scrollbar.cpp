/*
 * Turns pointer positions into a scroll value, and the value and size into the handle's anchors. A
 * press records where the handle was grabbed, and both presses and drags then go through dragTo.
 * That method inverts the placement done by updateVisuals and passes the result to set, which
 * limits, snaps, stores and announces it. A change to one of the two formulas needs the matching
 * change in the other.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
constexpr std::pair<Scrollbar::Direction, const char*> kDirectionNames[] = {
    {Scrollbar::Direction::LeftToRight, "LeftToRight"},
    {Scrollbar::Direction::RightToLeft, "RightToLeft"},
    {Scrollbar::Direction::BottomToTop, "BottomToTop"},
    {Scrollbar::Direction::TopToBottom, "TopToBottom"}};

float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void to_json(nlohmann::json& j, const Scrollbar::Direction& v) { enumToJson(j, v, kDirectionNames); }
void from_json(const nlohmann::json& j, Scrollbar::Direction& v) { enumFromJson(j, v, kDirectionNames); }

void Scrollbar::fields(Fields& f) {
    Selectable::fields(f);
    f("handleRect", handleRect)("direction", direction)("value", value_)("size", size_)("numberOfSteps", numberOfSteps);
    if (f.reading()) {
        // Loaded numbers bypass set, so their range is enforced here, without snapping to steps or
        // raising the event.
        value_ = std::clamp(value_, 0.f, 1.f);
        size_ = std::clamp(size_, 0.f, 1.f);
    }
}

void Scrollbar::set(float value, bool notify) {
    value = std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 0.f;
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) value = std::round(value * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    // Compared after snapping, so dragging within one step raises no repeated events.
    if (value == value_) return;
    value_ = value;
    updateVisuals();
    if (notify) onValueChanged.raise(value_);
}

void Scrollbar::setSize(float size) {
    size_ = std::isfinite(size) ? std::clamp(size, 0.f, 1.f) : 0.f;
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    GameObject* handle = handleRect.get();
    if (!handle) return;
    RectTransform& t = handle->rectTransform();
    Vec2 min{0, 0}, max{1, 1};
    float start = value_ * (1 - size_);
    // Value 0.25 with size 0.2 gives start 0.2; reversed, the handle spans 0.6 to 0.8.
    if (reversed()) start = 1 - start - size_;
    axisOf(min, axis()) = start;
    axisOf(max, axis()) = start + size_;
    t.anchorMin = min;
    t.anchorMax = max;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    GameObject* handle = handleRect.get();
    if (!IsInteractable() || !handle) return;
    RectTransform& t = handle->rectTransform();
    // A press beside the handle keeps this zero offset, which centres the handle on the pointer.
    grabOffset_ = {};
    if (RectTransformUtility::rectangleContainsScreenPoint(t, data.position))
        if (auto local = RectTransformUtility::screenPointToLocal(t, data.position)) grabOffset_ = *local - t.rect().center();
    dragTo(data.position);
}

// The bar follows the finger from its first move, without waiting for the drag threshold.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnDrag(PointerEventData& data) {
    if (IsInteractable()) dragTo(data.position);
}

void Scrollbar::dragTo(Vec2 screenPoint) {
    GameObject* handle = handleRect.get();
    GameObject* area = handle ? handle->parent() : nullptr;
    if (!area) return;
    auto local = RectTransformUtility::screenPointToLocal(area->rectTransform(), screenPoint);
    if (!local) return;
    Rect room = area->rectTransform().rect();
    // The handle's lower-left corner, measured from that of the area: half a handle back from its
    // wanted centre.
    Vec2 corner = *local - grabOffset_ - room.min() - room.size() * size_ * 0.5f;
    float length = axis() == 0 ? room.width : room.height;
    float remaining = length * (1 - size_);
    // A handle as long as its area cannot move, and the division below needs a positive length.
    if (remaining <= 0) return;
    float along = (axis() == 0 ? corner.x : corner.y) / remaining;
    setValue(reversed() ? 1 - along : along);
}

}  // namespace engine
