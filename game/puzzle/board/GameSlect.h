#pragma once
// A board button's handler: the click goes to the active board (`GameScene::single`). `call`
// names the handler, as a button's click list would: "shuffle", "nextbtn", "testbtn",
// "hintbtn", "pausebtn", "Buykeybtn" or "Bnousbtn"; "ThemesQiehuan.open" opens the mode chooser,
// which needs no board.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/serial/Fields.h"

class GameSlect : public engine::Component {
    ORVANTA_COMPONENT(GameSlect)
public:
    std::string call;

    void fields(engine::Fields& f) override { f("call", call); }
    void Start() override;
    void OnDestroy() override;

    void shuffle();
    void nextbtn();
    void testbtn();
    void hintbtn();
    void pausebtn();
    void Buykeybtn();
    void Bnousbtn();
    void modeChooser();

    // Runs the handler of that name; false when there is none.
    bool invoke(std::string_view handler);

private:
    engine::Event<>::Id click_ = 0;
    bool subscribed_ = false;
};
