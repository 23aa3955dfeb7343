#pragma once
// A scroll view: dragging moves the content inside the viewport along the enabled axes. Past
// the content's edge the drag is held back (elastic, springing back on release) or stopped
// (clamped); released content keeps its speed and slows down (inertia). The content is a child
// of the viewport (the scroll rect's own object when no viewport is set); canvas units.
#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ORVANTA_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<GameObject> content;
    Handle<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;       // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    Event<Vec2> onValueChanged;  // the normalised position, after it moved

    Vec2 velocity;

    void fields(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // 0 at the left/bottom, 1 at the right/top; content no larger than the view reads 0.
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { setNormalizedPositionOn(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalizedPositionOn(1, v); }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    RectTransform* viewRect() const;
    bool movesOn(int axis) const { return axis == 0 ? horizontal : vertical; }
    // View and content rects in the viewport's space; content smaller than the view counts as
    // the view's size, placed by its pivot.
    void updateBounds();
    // How far content moved by `delta` must go back to sit inside the view.
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentAnchoredPosition(Vec2 position);
    void setNormalizedPositionOn(int axis, float value);
    void updateScrollbars(Vec2 offset);
    // True when a scrollbar was linked or unlinked.
    bool connectScrollbars();
    std::optional<Vec2> localCursor(const PointerEventData& data) const;

    Rect viewBounds_, contentBounds_;
    Rect prevViewBounds_, prevContentBounds_;
    Vec2 prevPosition_;
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;
    struct BarLink {
        Handle<Scrollbar> bar;
        Event<float>::Id id = 0;
        void disconnect();
    };
    BarLink horizontalLink_, verticalLink_;
};

void to_json(nlohmann::json& j, const ScrollRect::MovementType& v);
void from_json(const nlohmann::json& j, ScrollRect::MovementType& v);

}  // namespace engine
