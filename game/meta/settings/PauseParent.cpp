/*
 * Adds a quit button on top of the settings switches; Start lets SettingP bind its buttons first,
 * then binds quit and calls the setGrip hook.
 */
#include "game/meta/settings/PauseParent.h"

#include "engine/core/Log.h"
#include "game/meta/cloud/PanelTexts.h"

void PauseParent::fields(engine::Fields& f) {
    SettingP::fields(f);
    f("quitBtn", quitBtn);
}

void PauseParent::Start() {
    SettingP::Start();
    PanelTexts::Bind(clicks_, quitBtn, [this] {
        // The flag goes up before quit() runs, so a second tap cannot quit twice.
        if (quitting_ || closing()) return;
        quitting_ = true;
        quit();
    });
    setGrip();
}

void PauseParent::quit() {
    engine::Log::warning("Settings", "this pause panel has no place to quit to; it stays open");
}

void PauseParent::setGrip() {
    engine::Log::debug("Settings", std::string(typeName()) +
                                       " lays out no switches of its own; the template's layout stands");
}
