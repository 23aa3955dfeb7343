/*
 * Bends progress by picking an "in" curve from a table and deriving the other two modes from it.
 * The enum value encodes both curve and mode, so table and enum must keep the same order; the
 * assertion checks only the count. Progress at or past the ends returns before the table is read.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

using Curve = double (*)(double);

constexpr double kBackOvershoot = 1.70158;
constexpr double kPi = std::numbers::pi;

double outBounce(double t) {
    // Four parabolas, each meeting the next at height 1.
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5 / d, n * t * t + 0.75;
    if (t < 2.5 / d) return t -= 2.25 / d, n * t * t + 0.9375;
    return t -= 2.625 / d, n * t * t + 0.984375;
}

// The "in" form of every curve; "out" and "in-out" are derived from it.
constexpr Curve kInCurves[] = {
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return 1 - std::cos(t * kPi / 2); },
    [](double t) { return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t; },
    [](double t) { return 1 - outBounce(1 - t); },
    [](double t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75) * (2 * kPi / 3)); },
};
constexpr int kModes = 3;  // in, out, in-out
static_assert(static_cast<int>(Ease::InOutElastic) == static_cast<int>(std::size(kInCurves)) * kModes,
              "Ease lists each curve's In, Out and InOut after Linear");

double applyMode(Curve in, int mode, double t) {
    switch (mode) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            // Two half-size copies of the curve, the second turned around: InOutQuad at 0.75 gives
            // 1 - in(0.5) / 2 = 0.875.
            return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace

double evaluateEase(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // OutCubic is 5, so its index is 4: 4 / 3 picks the cubic curve and 4 % 3 the out mode. Linear
    // gives -1 and returns `t` unchanged.
    const int index = static_cast<int>(ease) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kInCurves)) * kModes) return t;
    return applyMode(kInCurves[index / kModes], index % kModes, t);
}

}  // namespace engine
