#pragma once
// The daily button of the theme home: a wobbling lock until the daily challenge is unlocked
// (past level 20 and the invitation seen), and a red dot until today's puzzle of the language
// has been opened.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"

class DailyBtnState : public engine::Component {
    ORVANTA_COMPONENT(DailyBtnState)
public:
    engine::Handle<engine::GameObject> RedPoint, lockTrans;
    static constexpr engine::Vec2 horizontal{1.05f, 0.95f};
    static constexpr engine::Vec2 vertical{0.95f, 1.05f};
    // Wobbles after the home opens or the language changes; an endless wobble would keep the
    // still home drawing every frame.
    static constexpr int kWobbles = 2;

    void fields(engine::Fields& f) override { f("RedPoint", RedPoint)("lockTrans", lockTrans); }
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    static bool Unlocked();

private:
    engine::Subscription changed_;
    engine::TweenHandle wobble_;
};
