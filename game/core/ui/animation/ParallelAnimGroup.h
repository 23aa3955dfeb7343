#pragma once
// Starts its members one after another, `interval` seconds apart, and ends when all have ended.
#include "game/core/ui/animation/SceneTransferAnimationGroup.h"

namespace Orvanta2::Animation {

class ParallelAnimGroup : public SceneTransferAnimationGroup {
    ORVANTA_COMPONENT(ParallelAnimGroup)
public:
    float interval = 0;

    void fields(engine::Fields& f) override {
        SceneTransferAnimationGroup::fields(f);
        f("interval", interval);
    }
    // Members at the front that jump to their end do so now and take no slot.
    bool OnAnimationEnable() override;
    engine::Task Animation() override;
};

}  // namespace Orvanta2::Animation
