#pragma once
// The cool-down panel "jilitishi", opened by a tap on the free-coins button while its cool-down
// runs: it counts the seconds down on its message and its OK button, which only closes the panel
// until the time is over and then asks for the video, once.
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class jilitishi : public tanchuang {
    ORVANTA_COMPONENT(jilitishi)
public:
    // Seconds left of the cool-down.
    static inline int time = 0;

    engine::Handle<engine::Text> content, btntext;
    engine::Handle<engine::Button> okButton, backButton;

    // Opens the panel with `n` seconds left.
    static engine::GameObject* tishi(int n);
    static void ResetStatics() { time = 0; }

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override { backbtn(); }
    void callback() override;

    void OKbtn();
    void backbtn();

private:
    engine::Task Countdown();
    bool asked_ = false;
};
