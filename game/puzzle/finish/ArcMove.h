#pragma once
// Carries one flying coin or leaf along a quadratic curve to `end` in 0.5 s at speed 1, then
// destroys it. The control point bends the path sideways first, then up or down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"

class ArcMove : public engine::Component {
    ORVANTA_COMPONENT(ArcMove)
public:
    engine::Vec2 start{0, 0};
    engine::Vec2 end{0, 0};
    float size = 0;
    float scal = 1;
    bool isbig = false;
    float time = 0;
    engine::Vec2 p{0, 0};
    float speed = 1;

    void fields(engine::Fields& f) override { f("size", size)("isbig", isbig)("speed", speed); }
    void Start() override;
    void Update() override;
    void OnDisable() override;

    static engine::Vec2 Bezier(engine::Vec2 a, engine::Vec2 control, engine::Vec2 b, float t);

private:
    void finish();
};
