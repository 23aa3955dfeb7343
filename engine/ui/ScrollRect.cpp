/*
 * Moves a content object inside a view by drag, inertia, spring or scrollbar. The drag handlers
 * place the content directly; LateUpdate then glides or springs it when no drag is on, measures
 * its speed when one is, and reports changes to the scrollbars and listeners. All of them work on
 * viewBounds_ and contentBounds_, both in the view's space, so updateBounds must run before
 * calculateOffset or any other reader. The prev fields hold what was last reported, and scrollbar
 * changes come back through setNormalizedPositionOn.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
constexpr std::pair<ScrollRect::MovementType, const char*> kMovementNames[] = {
    {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
    {ScrollRect::MovementType::Elastic, "Elastic"},
    {ScrollRect::MovementType::Clamped, "Clamped"}};

float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(const Rect& r, int axis, bool max) {
    Vec2 p = max ? r.max() : r.min();
    return axis == 0 ? p.x : p.y;
}

// How far a drag past the edge shows: less and less of the overshoot, never the whole view.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 200, an overshoot of 100 shows as about 43; the result nears 200 but does not
    // pass it.
    float shown = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return std::copysign(shown, overStretching);
}

// A critically damped spring towards `target`, as 2D engines smooth values.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Passing the target, or starting on it, snaps to it and ends the motion, so the spring does
    // not swing back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}
}  // namespace

void to_json(nlohmann::json& j, const ScrollRect::MovementType& v) { enumToJson(j, v, kMovementNames); }
void from_json(const nlohmann::json& j, ScrollRect::MovementType& v) { enumFromJson(j, v, kMovementNames); }

void ScrollRect::fields(Fields& f) {
    f("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical)(
        "movementType", movementType)("elasticity", elasticity)("inertia", inertia)("decelerationRate", decelerationRate)(
        "horizontalScrollbar", horizontalScrollbar)("verticalScrollbar", verticalScrollbar);
}

void ScrollRect::OnEnable() {
    connectScrollbars();
    // Starts from the present position, so that a move made while disabled is not taken for drag
    // speed.
    if (content) prevPosition_ = content->rectTransform().anchoredPosition;
}

void ScrollRect::OnDisable() {
    horizontalLink_.disconnect();
    verticalLink_.disconnect();
    // A drag cut off here stays off after enabling again, since OnDrag waits for a new
    // OnBeginDrag.
    dragging_ = false;
    velocity = {};
}

void ScrollRect::BarLink::disconnect() {
    if (Scrollbar* b = bar.get()) b->onValueChanged.remove(id);
    bar.reset();
}

// Scrollbars may be set after the scroll rect woke; each is followed once it is known. The link
// holds a handle, so a scrollbar destroyed first is simply forgotten.
bool ScrollRect::connectScrollbars() {
    auto connect = [this](const Handle<Scrollbar>& wanted, BarLink& link, int axis) {
        // An unchanged bar returns early, so calling this every frame does not stack up listeners.
        if (link.bar == wanted) return false;
        link.disconnect();
        if (Scrollbar* b = wanted.get()) {
            link.bar = wanted;
            // The listener captures this, so it has to be removed before the scroll rect goes
            // away; OnDisable does that.
            link.id = b->onValueChanged.add([this, axis](float v) { setNormalizedPositionOn(axis, v); });
        }
        return true;
    };
    bool horizontalChanged = connect(horizontalScrollbar, horizontalLink_, 0);
    // The vertical call stands first because || would skip it whenever the horizontal link had
    // changed.
    return connect(verticalScrollbar, verticalLink_, 1) || horizontalChanged;
}

RectTransform* ScrollRect::viewRect() const {
    return viewport ? &viewport->rectTransform() : &rectTransform();
}

void ScrollRect::updateBounds() {
    RectTransform* view = viewRect();
    viewBounds_ = view->rect();
    GameObject* c = content.get();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    Vec2 corners[4];
    c->rectTransform().worldCorners(corners);
    // Going through world corners takes in the content's scale and rotation; the result is the box
    // around the turned corners.
    Affine2D toView = view->worldToLocal();
    Vec2 lo = toView.apply(corners[0]), hi = lo;
    for (Vec2 corner : corners) {
        Vec2 p = toView.apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    contentBounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    Vec2 excess = viewBounds_.size() - contentBounds_.size();
    Vec2 pivot = c->rectTransform().pivot;
    // For a view 200 wide, content 120 wide and pivot 0.5, the excess is 80: the left edge moves
    // out by 40 and the width becomes 200. Small content thus rests where its pivot puts it.
    if (excess.x > 0) {
        contentBounds_.x -= excess.x * pivot.x;
        contentBounds_.width = viewBounds_.width;
    }
    if (excess.y > 0) {
        contentBounds_.y -= excess.y * pivot.y;
        contentBounds_.height = viewBounds_.height;
    }
}

Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    // Since updateBounds makes the content at least as large as the view, only one edge per axis
    // can be exposed. With a view of 0..100 and content at 10..310, offset.x is -10.
    Vec2 min = contentBounds_.min() + delta, max = contentBounds_.max() + delta;
    Vec2 viewMin = viewBounds_.min(), viewMax = viewBounds_.max();
    if (horizontal) {
        if (min.x > viewMin.x)
            offset.x = viewMin.x - min.x;
        else if (max.x < viewMax.x)
            offset.x = viewMax.x - max.x;
    }
    if (vertical) {
        if (max.y < viewMax.y)
            offset.y = viewMax.y - max.y;
        else if (min.y > viewMin.y)
            offset.y = viewMin.y - min.y;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vec2 position) {
    GameObject* c = content.get();
    if (!c) return;
    Vec2& current = c->rectTransform().anchoredPosition;
    // A disabled axis keeps its present value, whichever caller asked for the move.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    current = position;
    updateBounds();
}

std::optional<Vec2> ScrollRect::localCursor(const PointerEventData& data) const {
    return RectTransformUtility::screenPointToLocal(*viewRect(), data.position);
}

// Stops gliding content before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    auto cursor = localCursor(data);
    if (!content || !cursor) return;
    updateBounds();
    pointerStart_ = *cursor;
    contentStart_ = content->rectTransform().anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    auto cursor = localCursor(data);
    if (!dragging_ || !content || !cursor) return;
    updateBounds();
    // Measured from the drag's start, not from the last event, so the elastic hold-back does not
    // build up from one event to the next.
    Vec2 position = contentStart_ + (*cursor - pointerStart_);
    // The bounds describe the content where it is now, so the delta is taken from its present
    // position.
    Vec2 offset = calculateOffset(position - content->rectTransform().anchoredPosition);
    // This puts the content exactly at the edge, where Clamped leaves it. Elastic then gives part
    // of it back: 50 past the edge of a 200 view shows as about 24.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis : {0, 1})
            if (axisOf(offset, axis) != 0)
                axisOf(position, axis) -= rubberDelta(axisOf(offset, axis), axis == 0 ? viewBounds_.width : viewBounds_.height);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    bool newBars = connectScrollbars();
    GameObject* c = content.get();
    if (!c) return;
    updateBounds();
    // Unscaled time, so scrolling does not depend on the game's time scale.
    float dt = engine().time().unscaledDeltaTime;
    Vec2 offset = calculateOffset({});
    // A reference, so the checks further down see the position after this frame's move.
    Vec2& anchored = c->rectTransform().anchoredPosition;
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = anchored;
        for (int axis : {0, 1}) {
            float& speed = axisOf(velocity, axis);
            if (!movesOn(axis)) {
                speed = 0;
            } else if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
                float& p = axisOf(position, axis);
                // The spring aims at the position that closes the gap and keeps its speed in
                // velocity between frames, so a fling past the edge runs on into the spring.
                p = smoothDamp(p, p + axisOf(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed
                // of 1000 falls to about 367 after half a second.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                axisOf(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // The bounds still belong to the old position here, so the delta from anchored tells how
        // far the glide would leave the edge.
        if (movementType == MovementType::Clamped) position += calculateOffset(position - anchored);
        setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vec2 measured = (anchored - prevPosition_) / dt;
        // Blends the measured speed in, 16 % for a 0.016 s frame and all of it from 0.1 s, so one
        // jerky frame does not decide the speed at release.
        velocity = lerp(velocity, measured, std::min(1.f, dt * 10));
    }
    if (newBars || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || anchored != prevPosition_) {
        updateScrollbars(calculateOffset({}));
        onValueChanged.raise(normalizedPosition());
        // Stored after the listeners ran, so a move made by one of them does not raise the event
        // again next frame.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = anchored;
    }
}

Vec2 ScrollRect::normalizedPosition() {
    updateBounds();
    Vec2 out;
    for (int axis : {0, 1}) {
        float contentMin = axisOf(contentBounds_, axis, false), viewMin = axisOf(viewBounds_, axis, false);
        float hidden = (axis == 0 ? contentBounds_.width - viewBounds_.width : contentBounds_.height - viewBounds_.height);
        // With content 300 wide from -50 and a view of 100 from 0, 200 is hidden and the result is
        // 50 / 200 = 0.25. It is not clamped, so content pulled past an edge reads below 0 or
        // above 1.
        axisOf(out, axis) = hidden <= 0 ? (viewMin > contentMin ? 1.f : 0.f) : (viewMin - contentMin) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalizedPositionOn(0, p.x);
    setNormalizedPositionOn(1, p.y);
}

void ScrollRect::setNormalizedPositionOn(int axis, float value) {
    GameObject* c = content.get();
    if (!c || !std::isfinite(value)) return;
    updateBounds();
    float hidden = axis == 0 ? contentBounds_.width - viewBounds_.width : contentBounds_.height - viewBounds_.height;
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's edge 50 before
    // the view's.
    float targetMin = axisOf(viewBounds_, axis, false) - value * hidden;
    Vec2 position = c->rectTransform().anchoredPosition;
    float& p = axisOf(position, axis);
    float moved = targetMin - axisOf(contentBounds_, axis, false);
    // Tiny moves are skipped and leave velocity alone; a real one ends any glide on this axis.
    if (std::fabs(moved) < 0.001f) return;
    p += moved;
    setContentAnchoredPosition(position);
    axisOf(velocity, axis) = 0;
}

void ScrollRect::updateScrollbars(Vec2 offset) {
    Vec2 normalized = normalizedPosition();
    auto update = [&](Scrollbar* bar, int axis) {
        if (!bar) return;
        float contentSize = axis == 0 ? contentBounds_.width : contentBounds_.height;
        float viewSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
        // The handle shrinks while content is past its edge: a view of 100 over content of 400
        // gives 0.25, but 0.2 when 20 past.
        bar->setSize(contentSize > 0 ? (viewSize - std::fabs(axisOf(offset, axis))) / contentSize : 1);
        // Set without notifying, as the listener from connectScrollbars would otherwise move the
        // content and zero its speed.
        bar->setValueWithoutNotify(axisOf(normalized, axis));
    };
    update(horizontalScrollbar.get(), 0);
    update(verticalScrollbar.get(), 1);
}

}  // namespace engine
