#pragma once
// Moves an element's anchored position to a target, from a set start or from where it is.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "game/core/ui/animation/SceneTransferAnimation.h"

namespace Orvanta2::Animation {

class AnchorPosAnim : public SceneTransferAnimation {
    ORVANTA_COMPONENT(AnchorPosAnim)
public:
    engine::Handle<engine::GameObject> animObject;
    engine::Vec2 fromAnchorPos{0, 0}, toAnchorPos{0, 0};
    bool ignoreX = false, ignoreY = false;  // keep the current coordinate on that axis
    bool ignoreFrom = true;                 // start from where the element is
    float duration = 1;
    engine::Ease ease = engine::Ease::Linear;

    void fields(engine::Fields& f) override;
    bool OnAnimationEnable() override;
    void CompleteImmediately() override;
    engine::Task Animation() override;

protected:
    // `p` with the ignored axes taken from the element's current position.
    engine::Vec2 keepIgnored(engine::Vec2 p) const;
    bool elementActive() const { return animObject && animObject->activeInHierarchy(); }
    engine::Task moveTo(engine::Vec2 to, float seconds, engine::Ease how);
};

}  // namespace Orvanta2::Animation
