#pragma once
// From/to tweens of typed values. The start value is read when the tween starts (after its delay),
// so a tween placed after another in a sequence starts where that one left off.
//
//   tweens.play(tweenVec2([&] { return rect.anchoredPosition; },
//                         [&](Vec2 p) { rect.anchoredPosition = p; }, {0, 300}, 0.4)
//                   .SetTarget(&rect, owner.life()));
#include <cmath>
#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// How a value type blends and adds (adding is for relative tweens). Numbers and structs with x/y or
// r/g/b/a fields are covered; other types get their own specialisation.
template <class T>
struct TweenBlend;

template <class T>
concept XYValue = requires(T v) {
    v.x;
    v.y;
};
template <class T>
concept RGBAValue = requires(T v) {
    v.r;
    v.g;
    v.b;
    v.a;
};
template <class T>
concept Tweenable = requires(const T& a, float t) {
    { TweenBlend<T>::lerp(a, a, t) } -> std::convertible_to<T>;
    { TweenBlend<T>::add(a, a) } -> std::convertible_to<T>;
};

// Weighted so that t = 0 and t = 1 give exactly the end values.
template <std::floating_point T>
struct TweenBlend<T> {
    static T lerp(T a, T b, float t) { return a * (1 - t) + b * t; }
    static T add(T a, T b) { return a + b; }
};

template <std::integral T>
struct TweenBlend<T> {
    static T lerp(T a, T b, float t) { return static_cast<T>(std::lround(a * (1.0 - t) + b * double(t))); }
    static T add(T a, T b) { return a + b; }
};

template <class F>
F blendField(F a, F b, float t) {
    return TweenBlend<F>::lerp(a, b, t);
}

template <XYValue T>
struct TweenBlend<T> {
    static T lerp(const T& a, const T& b, float t) {
        T v = a;
        v.x = blendField(a.x, b.x, t);
        v.y = blendField(a.y, b.y, t);
        return v;
    }
    static T add(const T& a, const T& b) {
        T v = a;
        v.x += b.x;
        v.y += b.y;
        return v;
    }
};

template <RGBAValue T>
struct TweenBlend<T> {
    static T lerp(const T& a, const T& b, float t) {
        T v = a;
        v.r = blendField(a.r, b.r, t);
        v.g = blendField(a.g, b.g, t);
        v.b = blendField(a.b, b.b, t);
        v.a = blendField(a.a, b.a, t);
        return v;
    }
    static T add(const T& a, const T& b) {
        T v = a;
        v.r += b.r;
        v.g += b.g;
        v.b += b.b;
        v.a += b.a;
        return v;
    }
};

template <Tweenable T>
Tween tweenValue(std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, double duration) {
    return Tween::Bound(duration,
                        [get = std::move(get), set = std::move(set), to](bool relative) -> Tween::Setter {
                            const T from = get();
                            const T end = relative ? TweenBlend<T>::add(from, to) : to;
                            return [set, from, end](float t) { set(TweenBlend<T>::lerp(from, end, t)); };
                        });
}

inline Tween tweenFloat(std::function<float()> get, std::function<void(float)> set, float to,
                        double duration) {
    return tweenValue<float>(std::move(get), std::move(set), to, duration);
}

template <XYValue V = Vec2>
Tween tweenVec2(std::type_identity_t<std::function<V()>> get,
                std::type_identity_t<std::function<void(V)>> set, V to, double duration) {
    return tweenValue<V>(std::move(get), std::move(set), to, duration);
}

template <RGBAValue C = Color>
Tween tweenColor(std::type_identity_t<std::function<C()>> get,
                 std::type_identity_t<std::function<void(C)>> set, C to, double duration) {
    return tweenValue<C>(std::move(get), std::move(set), to, duration);
}

}  // namespace engine
