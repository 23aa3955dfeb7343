#pragma once
// Looping attention tweens: a slow turn, a fade in and out, or a breathing squash. They start when
// the element is shown, pause while it is hidden and carry on when it is shown again.
#include "engine/core/Component.h"
#include "engine/serial/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

class donghua : public engine::Component {
    ORVANTA_COMPONENT(donghua)
public:
    int Type = 0;      // 0 turn, 1 fade, 2 squash
    int zerotype = 1;  // turns per 10 seconds (type 0); negative turns the other way

    void fields(engine::Fields& f) override { f("Type", Type)("zerotype", zerotype); }
    void OnEnable() override;
    void OnDisable() override;

    // One squash of the vertical scale: 1.05, 0.95, 1.
    void suDongh();
    void Pause() { loop_.Pause(); }
    // Starts the loop over from where it first began.
    void Restart();

private:
    engine::Tween loopTween();

    engine::TweenHandle loop_;
    bool started_ = false;
    engine::Vec2 startScale_{1, 1};
    float startRotation_ = 0;
    float startAlpha_ = 1;
};
