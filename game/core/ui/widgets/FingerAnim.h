/*
 * Keeps the endless pulse in a handle, so that disabling can kill it before the next enable starts
 * another.
 */
#pragma once
// The tutorial finger's pulse.
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

class FingerAnim : public engine::Component {
    ORVANTA_COMPONENT(FingerAnim)
public:
    void OnEnable() override;
    void OnDisable() override { pulse_.Kill(); }

private:
    engine::TweenHandle pulse_;
};
