#pragma once
// A classic level cell: its picture, "LEVEL n" and its number within the pack. Done levels and
// the newest one open the board "Game"; a level after the newest, or past the end of the level
// list, is locked and shows "Locked".
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/map/ListLayout.h"

class Guanlevel : public engine::Component {
    ORVANTA_COMPONENT(Guanlevel)
public:
    engine::Handle<engine::Text> levelT, levelS, yuanG;
    engine::Handle<engine::Image> yuan;
    int guan = 0;  // the level
    LevelState state = LevelState::Locked;

    void fields(engine::Fields& f) override;
    // Level n, the num-th of its pack.
    void set(int n, int num);
    void guanbtn();

private:
    engine::Subscription click_;
};
