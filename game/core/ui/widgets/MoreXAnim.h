#pragma once
// The attention pulse of a video button: every two seconds, two quick bounces.
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

class MoreXAnim : public engine::Component {
    ORVANTA_COMPONENT(MoreXAnim)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle pulse_;
};
