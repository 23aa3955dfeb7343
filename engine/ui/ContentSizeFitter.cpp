#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::LateUpdate() {
    auto* group = gameObject().GetComponent<LayoutGroup>();
    if (!group || !group->isActiveAndEnabled()) fitNow();
}

void ContentSizeFitter::fitNow() {
    if (horizontalFit == Fit::Unconstrained && verticalFit == Fit::Unconstrained) return;
    RectTransform& t = rectTransform();
    Vec2 size = t.size();
    Vec2 preferred = LayoutGroup::preferredSizeOf(gameObject());
    if (horizontalFit == Fit::PreferredSize) size.x = preferred.x;
    if (verticalFit == Fit::PreferredSize) size.y = preferred.y;
    t.setSize(size);
}

}  // namespace engine
