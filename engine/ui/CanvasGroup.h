#pragma once
// Fades and gates a whole subtree: alpha multiplies every graphic below it; a group that is
// not interactable or does not block raycasts takes its widgets out of touch handling.
#include "engine/core/Component.h"
#include "engine/serial/Fields.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
    ORVANTA_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void fields(Fields& f) override {
        f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts)(
            "ignoreParentGroups", ignoreParentGroups);
    }

    // Combined effect of every enabled group from `object` up to the first that ignores its parents.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect effectOn(const GameObject& object);
};

}  // namespace engine
