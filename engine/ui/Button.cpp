/*
 * Turns pointer events into a look and a click event. Down, up, enter and exit update two flags,
 * then showState() derives the state from them and touches the graphic if it differs from the one
 * last shown. LateUpdate makes the same check, so a change in interactability shows without a
 * pointer event.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/EnumJson.h"

namespace engine {
namespace {
// Keep the order of the enum's values: JSON may hold an index into this table, so 2 reads as
// Scale.
constexpr std::pair<Button::Transition, const char*> kTransitionNames[] = {
    {Button::Transition::None, "None"}, {Button::Transition::ColorTint, "ColorTint"}, {Button::Transition::Scale, "Scale"}};
}  // namespace

void to_json(nlohmann::json& j, const Button::Transition& v) { enumToJson(j, v, kTransitionNames); }
void from_json(const nlohmann::json& j, Button::Transition& v) { enumFromJson(j, v, kTransitionNames); }

void Button::fields(Fields& f) {
    Selectable::fields(f);
    f("transition", transition)("targetGraphic", targetGraphic)("normalColor", normalColor)(
        "pressedColor", pressedColor)("disabledColor", disabledColor)("pressedScale", pressedScale);
}

Graphic* Button::graphic() const {
    return targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
}

// With both flags cleared the state cannot be Pressed, so a graphic scaled down by a press gets
// its scale back here.
void Button::OnDisable() {
    pressed_ = inside_ = false;
    showState();
}

Button::State Button::state() const {
    if (!IsInteractable()) return State::Disabled;
    return isPressed() ? State::Pressed : State::Normal;
}

// Applied on changes only, so tweens may move the colour and scale in between.
void Button::showState() {
    State s = state();
    // shown_ starts empty and so differs from every state, which lets the first call apply the
    // initial look.
    if (s == shown_) return;
    auto before = std::exchange(shown_, s);
    Graphic* g = graphic();
    if (transition == Transition::ColorTint) {
        if (g) g->tint = s == State::Pressed ? pressedColor : s == State::Disabled ? disabledColor : normalColor;
    } else if (transition == Transition::Scale) {
        RectTransform& t = g ? g->rectTransform() : rectTransform();
        if (s == State::Pressed) {
            // Taken at press time, so a scale of 2 goes to 1.9 with a pressedScale of 0.95 and
            // returns to 2.
            baseScale_ = t.localScale;
            t.localScale = baseScale_ * pressedScale;
        } else if (before == State::Pressed) {
            t.localScale = baseScale_;
        }
    }
}

void Button::OnPointerDown(PointerEventData&) {
    // A press that starts while not interactable is not remembered if the button becomes
    // interactable under the held pointer.
    pressed_ = IsInteractable();
    showState();
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    showState();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.raise();
}

void Button::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    showState();
}

void Button::OnPointerExit(PointerEventData&) {
    inside_ = false;
    showState();
}

}  // namespace engine
