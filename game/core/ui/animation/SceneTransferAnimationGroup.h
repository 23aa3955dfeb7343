#pragma once
// A set of animations prepared and completed together; ParallelAnimGroup plays them.
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/ui/animation/SceneTransferAnimation.h"

namespace Orvanta2::Animation {

class SceneTransferAnimationGroup : public SceneTransferAnimation {
    ORVANTA_COMPONENT(SceneTransferAnimationGroup)
public:
    std::vector<engine::Handle<SceneTransferAnimation>> animations;
    // The members that are to play, rebuilt by each preparation.
    std::vector<engine::Handle<SceneTransferAnimation>> enableAnimations;

    void fields(engine::Fields& f) override {
        SceneTransferAnimation::fields(f);
        f("animations", animations);
    }
    bool OnAnimationEnable() override;
    // Every member, last first.
    void CompleteImmediately() override;
};

}  // namespace Orvanta2::Animation
