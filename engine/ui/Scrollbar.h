#pragma once
// A bar whose handle shows a position (value 0..1) and a visible fraction (size 0..1); the
// handle's anchors are set from both inside its parent (the sliding area). Dragging the handle,
// or pressing the bar beside it, moves the value.
#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IPointerDownHandler,
                  public IInitializePotentialDragHandler,
                  public IDragHandler {
    ORVANTA_COMPONENT(Scrollbar)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<GameObject> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;  // 0 or 1: continuous
    Event<float> onValueChanged;

    void fields(Fields& f) override;
    void OnEnable() override { updateVisuals(); }

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    float size() const { return size_; }
    void setSize(float size);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void set(float value, bool notify);
    void updateVisuals();
    // Moves the value so the handle's centre (less the grab offset) is under the pointer.
    void dragTo(Vec2 screenPoint);

    float value_ = 0;
    float size_ = 0.2f;
    Vec2 grabOffset_;  // where the handle was grabbed, from its centre
};

void to_json(nlohmann::json& j, const Scrollbar::Direction& v);
void from_json(const nlohmann::json& j, Scrollbar::Direction& v);

}  // namespace engine
