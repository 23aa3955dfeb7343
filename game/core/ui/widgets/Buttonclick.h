#pragma once
// The pressed look of a button made of two images: the pressed one shows while the pointer is
// down, unless the overlay is up (for buttons marked `z`), the bonus-word panel is open (for
// buttons not marked `e`) or the button cannot be pressed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"

class Buttonclick : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ORVANTA_COMPONENT(Buttonclick)
public:
    engine::Handle<engine::GameObject> ying, normal;
    bool z = true;
    bool e = false;

    void fields(engine::Fields& f) override { f("ying", ying)("normal", normal)("z", z)("e", e); }
    void Start() override { btn_ = gameObject().GetComponent<engine::Button>(); }
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override { showPressed(false); }

private:
    void showPressed(bool pressed);

    engine::Handle<engine::Button> btn_;
};
