#pragma once
// The two turning rays behind the level-complete panel: one turns forwards, one backwards, a full
// turn every 30 seconds while the panel shows.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/Fields.h"
#include "engine/tween/TweenHandle.h"

class finishxuanz : public engine::Component {
    ORVANTA_COMPONENT(finishxuanz)
public:
    static constexpr double kTurnSeconds = 30;
    engine::Handle<engine::GameObject> xuanz1;
    engine::Handle<engine::GameObject> xuanz2;

    void fields(engine::Fields& f) override { f("xuanz1", xuanz1)("xuanz2", xuanz2); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle turn(engine::Handle<engine::GameObject>& ray, float degrees);
    engine::TweenHandle turning1_, turning2_;
};
