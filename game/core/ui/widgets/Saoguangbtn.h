#pragma once
// A button with a shine that goes while it is held and comes back when it is let go, as long as
// the button can still be pressed.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "game/core/ui/widgets/buttonevent.h"

class Saoguangbtn : public buttonevent {
    ORVANTA_COMPONENT(Saoguangbtn)
public:
    engine::Handle<engine::GameObject> shaoguang;
    engine::Handle<engine::Button> btn;  // found when started

    void fields(engine::Fields& f) override { f("shaoguang", shaoguang); }
    void Start() override { btn = gameObject().GetComponent<engine::Button>(); }
    void OnPointerDown() override {
        down();
        buttonevent::OnPointerDown();
    }
    void OnPointerUp() override {
        up();
        buttonevent::OnPointerUp();
    }

    void down() {
        if (shaoguang) shaoguang->SetActive(false);
    }
    void up() {
        if (shaoguang && btn && btn->interactable) shaoguang->SetActive(true);
    }
};
