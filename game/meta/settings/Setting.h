#pragma once
// The classic settings panel: the switches, and the flag of the current language, which follows
// a language change.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "game/meta/settings/setsecendP.h"

class Setting : public setsecendP {
    ORVANTA_COMPONENT(Setting)
public:
    engine::Handle<engine::Image> langueIm;
    std::vector<std::string> Contryspr;  // a flag per language index

    void fields(engine::Fields& f) override;
    void Start() override;

private:
    void showFlag();
    engine::Subscription languageChanged_;
};
