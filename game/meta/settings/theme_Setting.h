#pragma once
// The theme settings panel: the switches, and the skin button's red dot until it is first used.
// A player of the iOS-only group has no cloud save.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/meta/settings/setsecendP.h"

class theme_Setting : public setsecendP {
    ORVANTA_COMPONENT(theme_Setting)
public:
    engine::Handle<engine::GameObject> FBBtn, redPointObj;
    engine::Handle<engine::GridLayoutGroup> btnGridLayout;

    void fields(engine::Fields& f) override;
    void Start() override;

private:
    void showRedPoint();
    engine::Subscription redPoint_;
};
