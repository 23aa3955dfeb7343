#pragma once
// The hint-discount offer: on the configured day, players from "in" get the "hintDiscount" popup
// once; after it the boards show the lucktime badge with its countdown while the hint costs less.
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class Discount : public tanchuang {
    ORVANTA_COMPONENT(Discount)
public:
    engine::Handle<engine::Text> content;
    engine::Handle<engine::Button> closeButton;

    void fields(engine::Fields& f) override;
    void Start() override;

    // Today is the discount day and the offer state allows the discount.
    static bool isluckday();
    // Opens the popup when it is due (true).
    static bool Isopen();
    // 0.5 for the odd discount group, else 0.8.
    static float Factor();
    void guan();
    void tyback() override { guan(); }
    void callback() override;
};

// The countdown badge on the boards; while it shows, the hint is cheaper by its factor.
class lucktime : public engine::Component {
    ORVANTA_COMPONENT(lucktime)
public:
    engine::Handle<engine::Text> time;
    float hintc = 1;
    static inline engine::Handle<lucktime> single;

    void fields(engine::Fields& f) override { f("time", time); }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The level-start link: true when the offer popup opened.
    static bool openPanl();

private:
    engine::Task countdown();
    // False (and the badge hidden for good) once the discount is over.
    bool tick();
};
