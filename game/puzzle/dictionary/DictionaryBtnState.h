#pragma once
// On the level-complete panel's dictionary button: in English it fades in half a second after the
// panel opens and then takes taps; in the other languages, which have no meanings, it stays
// hidden and idle.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

class DictionaryBtnState : public engine::Component {
    ORVANTA_COMPONENT(DictionaryBtnState)
public:
    engine::Handle<engine::Button> dicBtn;

    static constexpr double kDelay = 0.5;
    static constexpr double kFade = 0.3;

    void fields(engine::Fields& f) override { f("dicBtn", dicBtn); }
    void Awake() override;
    void Start() override;

private:
    engine::Task fadeIn();
};
