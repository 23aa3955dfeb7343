#pragma once
// Tween shortcuts for UI objects. Transform tweens take the object's RectTransform as their target
// key, graphic and group tweens the component, so TweenManager::killAll(&rect) stops what moves an
// object; every one stops untouched once its object is destroyed. Play them on engine().tweens().
//
//   eng.tweens().play(tweenScale(panel.rectTransform(), 1.f, 0.2).SetDelay(0.1));
#include <nlohmann/json.hpp>

#include "engine/core/RectTransform.h"
#include "engine/render/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

Tween tweenAnchorPos(RectTransform& rect, Vec2 to, double duration);
Tween tweenAnchorPosX(RectTransform& rect, float x, double duration);
Tween tweenAnchorPosY(RectTransform& rect, float y, double duration);
// World (canvas root) position.
Tween tweenPosition(RectTransform& rect, Vec2 to, double duration);
Tween tweenLocalX(RectTransform& rect, float x, double duration);
Tween tweenScale(RectTransform& rect, Vec2 to, double duration);
Tween tweenScale(RectTransform& rect, float uniform, double duration);
Tween tweenScaleX(RectTransform& rect, float x, double duration);
Tween tweenScaleY(RectTransform& rect, float y, double duration);
// Degrees about z.
Tween tweenRotation(RectTransform& rect, float degrees, double duration);
Tween tweenSize(RectTransform& rect, Vec2 to, double duration);
Tween tweenColor(Graphic& graphic, Color to, double duration);
Tween tweenAlpha(Graphic& graphic, float to, double duration);
Tween tweenAlpha(CanvasGroup& group, float to, double duration);
Tween tweenFillAmount(Image& image, float to, double duration);
// Shakes about the value at the tween's start, `strength` units at most: `vibrato` jolts a
// second, each turned at random up to `randomness` degrees off the way back, dying down to rest
// exactly where it began. The same arguments give the same shake.
Tween tweenShakeAnchorPos(RectTransform& rect, float strength, double duration, int vibrato = 10,
                          float randomness = 90);
Tween tweenShakeScale(RectTransform& rect, float strength, double duration, int vibrato = 10,
                      float randomness = 90);

// Eases in templates, by name ("OutBack") or number.
void to_json(nlohmann::json& j, const Ease& v);
void from_json(const nlohmann::json& j, Ease& v);

}  // namespace engine
