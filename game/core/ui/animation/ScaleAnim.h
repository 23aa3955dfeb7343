#pragma once
// Grows (or shrinks) an element's scale to a target, from a set start or from where it is.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "game/core/ui/animation/SceneTransferAnimation.h"

namespace Orvanta2::Animation {

class ScaleAnim : public SceneTransferAnimation {
    ORVANTA_COMPONENT(ScaleAnim)
public:
    engine::Handle<engine::GameObject> animObject;
    engine::Vec2 fromScale{0, 0}, toScale{1, 1};
    bool ignoreFrom = true;
    float duration = 1;
    engine::Ease ease = engine::Ease::Linear;

    void fields(engine::Fields& f) override;
    bool OnAnimationEnable() override;
    void CompleteImmediately() override;
    engine::Task Animation() override;

protected:
    engine::Task scaleTo(engine::Vec2 to, float seconds, engine::Ease how);
};

}  // namespace Orvanta2::Animation
