#pragma once
// A pressable widget: onClick is raised on a click while interactable. The target graphic (its
// own graphic unless set) shows the state by a colour tint or by scaling.
#include <optional>

#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
    ORVANTA_COMPONENT(Button)
public:
    enum class Transition { None, ColorTint, Scale };

    Transition transition = Transition::ColorTint;
    Handle<Graphic> targetGraphic;  // null: the graphic on the button's own object
    Color normalColor = Color::white();
    Color pressedColor = Color::rgba8(200, 200, 200);
    Color disabledColor = Color::rgba8(200, 200, 200, 128);
    float pressedScale = 0.95f;
    Event<> onClick;

    void fields(Fields& f) override;
    void OnDisable() override;
    void LateUpdate() override { showState(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    // Shown as pressed: held down with the pointer still over it.
    bool isPressed() const { return pressed_ && inside_; }

private:
    enum class State { Normal, Pressed, Disabled };
    State state() const;
    void showState();
    Graphic* graphic() const;

    bool pressed_ = false;
    bool inside_ = false;
    std::optional<State> shown_;
    Vec2 baseScale_{1, 1};  // the scale before the press, restored after it
};

void to_json(nlohmann::json& j, const Button::Transition& v);
void from_json(const nlohmann::json& j, Button::Transition& v);

}  // namespace engine
