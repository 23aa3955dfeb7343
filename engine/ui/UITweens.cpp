/*
 * Turns properties of rects, graphics, groups and images into Tween objects, which are returned
 * without being started. Most functions pass a getter and a setter to onRect or onComponent, which
 * bind them to the object's address through tweenValue and tie the tween to a life token. The
 * shakes go through shakeRect instead, which follows a path of offsets worked out in advance by
 * shakePoints. Setters write straight to the live object, so two tweens on the same field
 * overwrite each other.
 */
#include "engine/ui/UITweens.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenValue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Both JSON functions below use this table, so renaming an entry also changes the name that
// templates have to use.
constexpr std::pair<Ease, const char*> kEaseNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
};

// The getter and setter get the rect as an argument, so the callers' lambdas need no captures. The
// lambdas stored in the tween hold a raw pointer, which is why the game object's life goes along
// with the target.
template <class T, class Get, class Set>
Tween onRect(RectTransform& rect, Get get, Set set, T to, double duration) {
    RectTransform* r = &rect;
    return tweenValue<T>([r, get] { return get(*r); }, [r, set](T v) { set(*r, v); }, to, duration)
        .SetTarget(r, rect.gameObject().life());
}

// Like onRect, but tied to the life of the component itself instead of asking its game object.
template <class T, class C, class Get, class Set>
Tween onComponent(C& component, Get get, Set set, T to, double duration) {
    C* c = &component;
    return tweenValue<T>([c, get] { return get(*c); }, [c, set](T v) { set(*c, v); }, to, duration)
        .SetTarget(c, component.life());
}

// The shake's offsets: rest, the jolts growing weaker, rest again.
std::vector<Vec2> shakePoints(float strength, double duration, int vibrato, float randomness) {
    // At least 2, so that one offset lies between the two rests even for a very short shake. With
    // vibrato 10 over 0.5 seconds there are 5 jolts, which makes 6 points: rest, four offsets,
    // rest.
    const int jolts = std::max(2, int(std::lround(vibrato * duration)));
    // Seeded from the jolt count alone, which makes the shake repeatable. Shakes with equal jolt
    // count and randomness take the same directions, whatever their strength.
    std::minstd_rand random{unsigned(jolts)};
    std::uniform_real_distribution<float> turn(-randomness, randomness);
    std::vector<Vec2> points{{0, 0}};
    float angle = std::uniform_real_distribution<float>(0, 360)(random);
    for (int i = 1; i < jolts; ++i) {
        // Strength 10 with 5 jolts gives 8, 6, 4 and 2, so the full strength is never quite
        // reached.
        const float amplitude = strength * (1 - float(i) / float(jolts));
        // The half turn throws each jolt to the other side of the last one. With randomness 0 all
        // points lie on one line through the rest position.
        angle += 180 + turn(random);
        const float radians = angle * 3.14159265f / 180;
        points.push_back({amplitude * std::cos(radians), amplitude * std::sin(radians)});
    }
    points.push_back({0, 0});
    return points;
}

// The path is computed once, when the tween is built, while the start value is read only when the
// bound function runs, so a delayed shake swings about the value found then. The ease is linear to
// give each stretch of the path the same time; the dying down is already in the points.
template <class Get, class Set>
Tween shakeRect(RectTransform& rect, Get get, Set set, float strength, double duration, int vibrato,
                float randomness) {
    RectTransform* r = &rect;
    auto points = shakePoints(strength, duration, vibrato, randomness);
    return Tween::Bound(duration,
                        [r, get, set, points](bool) -> Tween::Setter {
                            const Vec2 start = get(*r);
                            return [r, set, start, points](float t) {
                                // Clamped because the result is used as an index. With 6 points, t
                                // = 0.5 gives at = 2.5, halfway between points 2 and 3.
                                const float at = std::clamp(t, 0.f, 1.f) * float(points.size() - 1);
                                // The cap keeps i + 1 inside the vector: at t = 1 with 6 points, i
                                // is 4 and u is 1, which lands on the closing rest point.
                                const size_t i = std::min(size_t(at), points.size() - 2);
                                const float u = at - float(i);
                                set(*r, start + points[i] + (points[i + 1] - points[i]) * u);
                            };
                        })
        .SetEase(Ease::Linear)
        .SetTarget(r, rect.gameObject().life());
}

}  // namespace

Tween tweenShakeAnchorPos(RectTransform& rect, float strength, double duration, int vibrato,
                          float randomness) {
    return shakeRect(
        rect, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; }, strength, duration, vibrato, randomness);
}

// Strength is in scale units here, and x and y move separately. From scale 1 with strength 0.2 and
// 5 jolts, the first jolt keeps each axis between 0.84 and 1.16.
Tween tweenShakeScale(RectTransform& rect, float strength, double duration, int vibrato, float randomness) {
    return shakeRect(
        rect, [](RectTransform& r) { return r.localScale; },
        [](RectTransform& r, Vec2 v) { r.localScale = v; }, strength, duration, vibrato, randomness);
}

// nlohmann::json finds this pair by argument-dependent lookup, so both must stay in the namespace
// of Ease.
void to_json(nlohmann::json& j, const Ease& v) {
    enumToJson(j, v, kEaseNames);
}
void from_json(const nlohmann::json& j, Ease& v) {
    enumFromJson(j, v, kEaseNames);
}

Tween tweenAnchorPos(RectTransform& rect, Vec2 to, double duration) {
    return onRect<Vec2>(
        rect, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; }, to, duration);
}

// Writes x alone, so it can run beside tweenAnchorPosY on the same rect.
Tween tweenAnchorPosX(RectTransform& rect, float x, double duration) {
    return onRect<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float v) { r.anchoredPosition.x = v; }, x, duration);
}

Tween tweenAnchorPosY(RectTransform& rect, float y, double duration) {
    return onRect<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float v) { r.anchoredPosition.y = v; }, y, duration);
}

Tween tweenPosition(RectTransform& rect, Vec2 to, double duration) {
    return onRect<Vec2>(
        rect, [](RectTransform& r) { return r.position(); },
        [](RectTransform& r, Vec2 v) { r.setPosition(v); }, to, duration);
}

// y is read afresh at each step, so a change made to it while the tween runs is kept.
Tween tweenLocalX(RectTransform& rect, float x, double duration) {
    return onRect<float>(
        rect, [](RectTransform& r) { return r.localPosition().x; },
        [](RectTransform& r, float v) {
            r.setLocalPosition({v, r.localPosition().y});
        },
        x, duration);
}

Tween tweenScale(RectTransform& rect, Vec2 to, double duration) {
    return onRect<Vec2>(
        rect, [](RectTransform& r) { return r.localScale; },
        [](RectTransform& r, Vec2 v) { r.localScale = v; }, to, duration);
}

Tween tweenScale(RectTransform& rect, float uniform, double duration) {
    return tweenScale(rect, Vec2{uniform, uniform}, duration);
}

Tween tweenScaleX(RectTransform& rect, float x, double duration) {
    return onRect<float>(
        rect, [](RectTransform& r) { return r.localScale.x; },
        [](RectTransform& r, float v) { r.localScale.x = v; }, x, duration);
}

Tween tweenScaleY(RectTransform& rect, float y, double duration) {
    return onRect<float>(
        rect, [](RectTransform& r) { return r.localScale.y; },
        [](RectTransform& r, float v) { r.localScale.y = v; }, y, duration);
}

// The angle is a plain number that is not wrapped: going from 350 to 10 turns back through 180
// instead of 20 degrees forward.
Tween tweenRotation(RectTransform& rect, float degrees, double duration) {
    return onRect<float>(
        rect, [](RectTransform& r) { return r.localRotation; },
        [](RectTransform& r, float v) { r.localRotation = v; }, degrees, duration);
}

Tween tweenSize(RectTransform& rect, Vec2 to, double duration) {
    return onRect<Vec2>(
        rect, [](RectTransform& r) { return r.size(); }, [](RectTransform& r, Vec2 v) { r.setSize(v); }, to,
        duration);
}

// Writes all channels, alpha included, so it clashes with a tweenAlpha running on the same
// graphic.
Tween tweenColor(Graphic& graphic, Color to, double duration) {
    return onComponent<Color>(
        graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color v) { g.color = v; }, to, duration);
}

Tween tweenAlpha(Graphic& graphic, float to, double duration) {
    return onComponent<float>(
        graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; }, to,
        duration);
}

// UIRenderer multiplies this alpha into the objects below the group as well, so it fades a whole
// subtree, unlike the graphic overload.
Tween tweenAlpha(CanvasGroup& group, float to, double duration) {
    return onComponent<float>(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; }, to,
        duration);
}

Tween tweenFillAmount(Image& image, float to, double duration) {
    return onComponent<float>(
        image, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.fillAmount = v; }, to,
        duration);
}

}  // namespace engine
