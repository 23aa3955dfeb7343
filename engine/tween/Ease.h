#pragma once
// Easing curves: each bends a tween's progress t in [0, 1].
namespace engine {

// Linear first, then each curve's In, Out and InOut in that order (Ease.cpp relies on the layout).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// Exactly 0 for t <= 0 and exactly 1 for t >= 1, whatever rounding the curve would give there, so a
// finished tween lands on its end value. Back and elastic curves leave [0, 1] in between.
double evaluateEase(Ease ease, double t);

}  // namespace engine
