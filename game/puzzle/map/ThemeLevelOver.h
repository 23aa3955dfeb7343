#pragma once
// The all-levels-done popup "LevelOver", opened instead of the board when every level of the
// language is completed. Its back button and the back key close it.
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Button.h"
#include "game/core/ui/tanchuang.h"

class ThemeLevelOver : public tanchuang {
    ORVANTA_COMPONENT(ThemeLevelOver)
public:
    engine::Handle<engine::Button> backButton;

    void fields(engine::Fields& f) override {
        tanchuang::fields(f);
        f("backButton", backButton);
    }
    void OnEnable() override;
    void Start() override;

    static engine::GameObject* Open();
    void backbtn();
    void tyback() override { backbtn(); }
    void callback() override;
};
