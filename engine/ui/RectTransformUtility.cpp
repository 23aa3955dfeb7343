/*
 * Takes a screen point to canvas space and from there to a rect's local space, and tests the rect
 * against the result.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::RectTransformUtility {

std::optional<Vec2> screenPointToLocal(const RectTransform& rect, Vec2 screenPoint) {
    const Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    return rect.worldToLocal().apply(canvas->screenToCanvas(screenPoint));
}

// A rect with no canvas contains no point.
bool rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    auto local = screenPointToLocal(rect, screenPoint);
    return local && rect.rect().contains(*local);
}

}  // namespace engine::RectTransformUtility
