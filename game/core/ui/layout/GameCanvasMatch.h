#pragma once
// The board scenes' canvas: matches the height on ordinary phones and mostly the width on very
// tall ones, sizes the board area to the canvas, and lifts the bottom elements once the banner is
// there. Also holds the canvas size the start-up scene measures, which the banner fit of panels
// and the ad facade's banner height in canvas units use.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"

class GameCanvasMatch : public engine::Component {
    ORVANTA_COMPONENT(GameCanvasMatch)
public:
    // The reference size until the start-up scene has measured the canvas.
    static inline float canvasSize_x = 1080;
    static inline float canvasSize_y = 1920;
    // The width of the board area is the canvas width less this margin.
    static constexpr float kBoardMargin = 87;

    // The board area; its height is set in the scene.
    engine::Vec2 vpanlSize{993, 1100};

    void fields(engine::Fields& f) override { f("vpanlSize", vpanlSize); }
    void Awake() override;
    void Start() override;

    // 0.25 (mostly the width) when width / height <= 0.5, else 1 (the height).
    static float MatchFor(engine::Vec2 screenSize);
};
