#pragma once
// The daily board's own menu: sound on or off, rate the game, back to the calendar, the daily
// challenge's help, continue. The help opens once the menu has closed.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ui/tanchuang.h"

class DailyPause : public tanchuang {
    ORVANTA_COMPONENT(DailyPause)
public:
    enum Back { Close = 0, Help = 1 };

    engine::Handle<engine::Image> soundIm;
    std::vector<std::string> soundspr;  // off, on
    engine::Handle<engine::Button> soundBtn, rateBtn, quitBtn, helpBtn, guanBtn;
    int type = 0;  // the sound state shown
    int backtype = Close;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override { clicks_.clear(); }

    // Opens the menu; null when it could not open.
    static engine::GameObject* openbtn();
    void sound();
    void rate();
    void quit();
    void helpbtn();
    void guan();
    void tyback() override { guan(); }
    void callback() override;

private:
    void showSound();

    std::vector<engine::Subscription> clicks_;
    bool quitting_ = false;
};
