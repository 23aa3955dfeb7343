#pragma once
// The home screens' cloud-save button: shown while the player is not signed in to the save
// server (and the social login is switched on); it opens the sign-in offer.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

class Fbbtn : public engine::Component {
    ORVANTA_COMPONENT(Fbbtn)
public:
    // Another element that moves to newPy while the button shows (optional).
    engine::Handle<engine::GameObject> spe;
    float newPy = 0;

    void fields(engine::Fields& f) override { f("spe", spe)("newPy", newPy); }
    void Start() override;

    void fbbtn();
    void place();

private:
    engine::Vec2 spePos_{};
    engine::Subscription event_, click_;
};
