/*
 * Replaces an object's width, height or both with the preferred size LayoutGroup reports.
 * LateUpdate() leaves this to an active layout group on the same object, while OnEnable() fits
 * directly.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {
constexpr std::pair<ContentSizeFitter::Fit, const char*> kFitNames[] = {
    {ContentSizeFitter::Fit::Unconstrained, "Unconstrained"}, {ContentSizeFitter::Fit::PreferredSize, "PreferredSize"}};
}  // namespace

void to_json(nlohmann::json& j, const ContentSizeFitter::Fit& v) { enumToJson(j, v, kFitNames); }
void from_json(const nlohmann::json& j, ContentSizeFitter::Fit& v) { enumFromJson(j, v, kFitNames); }

void ContentSizeFitter::LateUpdate() {
    auto* group = gameObject().GetComponent<LayoutGroup>();
    if (!group || !group->isActiveAndEnabled()) fitNow();
}

void ContentSizeFitter::fitNow() {
    if (horizontalFit == Fit::Unconstrained && verticalFit == Fit::Unconstrained) return;
    RectTransform& t = rectTransform();
    // Starting from the current size preserves an unconstrained axis: 300x80 with a preferred
    // 120x40 and only a vertical fit becomes 300x40.
    Vec2 size = t.size();
    Vec2 preferred = LayoutGroup::preferredSizeOf(gameObject());
    if (horizontalFit == Fit::PreferredSize) size.x = preferred.x;
    if (verticalFit == Fit::PreferredSize) size.y = preferred.y;
    t.setSize(size);
}

}  // namespace engine
