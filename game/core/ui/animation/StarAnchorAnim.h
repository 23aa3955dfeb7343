#pragma once
// An anchored move to the target and back to the start.
#include "game/core/ui/animation/AnchorPosAnim.h"

namespace Orvanta2::Animation {

class StarAnchorAnim : public AnchorPosAnim {
    ORVANTA_COMPONENT(StarAnchorAnim)
public:
    float backDuration = 1;
    engine::Ease backEase = engine::Ease::Linear;

    void fields(engine::Fields& f) override {
        AnchorPosAnim::fields(f);
        f("backDuration", backDuration)("backEase", backEase);
    }
    engine::Task Animation() override {
        co_await AnchorPosAnim::Animation();
        co_await moveTo(fromAnchorPos, backDuration, backEase);
    }
};

}  // namespace Orvanta2::Animation
