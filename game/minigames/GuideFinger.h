#pragma once
// The finger of the linking and swipe tutorials: it slides to where the player should drag while
// the tutorial's line grows behind it, both fade out, and it starts again.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace GuideFinger {

constexpr double kSlideSeconds = 2, kFadeSeconds = 0.5;

// Endless: `restart` (which puts finger and line back), the slide from `from` to `to` with
// `grow` (the line's growth) alongside, then the fade.
engine::Tween Loop(engine::Image& finger, engine::Image& line, engine::Vec2 from, engine::Vec2 to,
                   engine::Tween grow, std::function<void()> restartLine);

}  // namespace GuideFinger
