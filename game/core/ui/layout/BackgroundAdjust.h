#pragma once
// Sizes a 1080x1920 background so that it covers the whole canvas, keeping its proportions.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"

class BackgroundAdjust : public engine::Component {
    ORVANTA_COMPONENT(BackgroundAdjust)
public:
    engine::Handle<engine::GameObject> canvasRect;
    engine::Handle<engine::GameObject> backgroundRect;

    void fields(engine::Fields& f) override { f("canvasRect", canvasRect)("backgroundRect", backgroundRect); }
    void Start() override;

    // The cover size for a canvas of this size; the picture's own size for a canvas without one.
    static engine::Vec2 CoverSize(engine::Vec2 canvas);
};
