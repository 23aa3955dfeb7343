#pragma once
// A scale to the target, a squash, and back to the start.
#include "game/core/ui/animation/ScaleAnim.h"

namespace Orvanta2::Animation {

class StarScaleAnim : public ScaleAnim {
    ORVANTA_COMPONENT(StarScaleAnim)
public:
    float backDuration = 1;
    engine::Ease backEase = engine::Ease::Linear;

    void fields(engine::Fields& f) override {
        ScaleAnim::fields(f);
        f("backDuration", backDuration)("backEase", backEase);
    }
    engine::Task Animation() override {
        co_await scaleTo(toScale, duration, ease);
        co_await scaleTo({0.9f, 1.15f}, backDuration, backEase);
        co_await scaleTo(fromScale, backDuration, backEase);
    }
};

}  // namespace Orvanta2::Animation
