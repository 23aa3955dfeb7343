#pragma once
// Screen pixels to a rect's local space, through the canvas the rect is drawn on.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

namespace RectTransformUtility {
// Null when the rect is not under a canvas.
std::optional<Vec2> screenPointToLocal(const RectTransform& rect, Vec2 screenPoint);
bool rectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
}  // namespace RectTransformUtility

}  // namespace engine
