#pragma once
// The classic board: its key panel slides in at every level start, the keys grow in their first
// slots, and the booster button is hidden below level index 16 and faded while disabled.
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/puzzle/board/GameScene.h"

class GameControl : public gameCtroP {
    ORVANTA_COMPONENT(GameControl)
public:
    static constexpr int kRadius = 280;
    static constexpr float kSlideFromY = -1460;
    static constexpr double kSlideSeconds = 0.8;
    static constexpr double kKeyGrowSeconds = 0.3;
    static constexpr int kBoosterLevel = 16;

    engine::Handle<engine::CanvasGroup> buykeyCanv;

    void fields(engine::Fields& f) override;
    void initGame() override;
    void buykeySet(bool disabled) override;

private:
    void slideKeyPanel();
    engine::Vec2 keyPanelHome_;
    bool homeKnown_ = false;
};
