#pragma once
// The settings panels' base: the cloud-save button reads "SaveOut" while signed in to the save
// server and "Data Save" otherwise.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/settings/SettingP.h"

class setsecendP : public SettingP {
    ORVANTA_COMPONENT(setsecendP)
public:
    engine::Handle<engine::Text> fbtext;
    engine::Handle<engine::GameObject> helpobj;

    void fields(engine::Fields& f) override;
    void init() override;
};
