#pragma once
// The pause panels' base: the settings panel's switches plus a quit button that leaves the board.
#include "game/meta/settings/SettingP.h"

class PauseParent : public SettingP {
    ORVANTA_COMPONENT(PauseParent)
public:
    engine::Handle<engine::Button> quitBtn;

    void fields(engine::Fields& f) override;
    void Start() override;
    // The look's own layout of the switches; most looks have none.
    virtual void setGrip();
    // Where the quit button leads; each pause panel names its own place.
    virtual void quit();

protected:
    bool quitting_ = false;
};
