/*
 * Moves its object along a curve fixed in Start, then destroys it on arrival or when disabled.
 */
#include "game/puzzle/finish/ArcMove.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"

engine::Vec2 ArcMove::Bezier(engine::Vec2 a, engine::Vec2 control, engine::Vec2 b, float t) {
    const float u = 1 - t;
    return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

void ArcMove::Start() {
    auto& rect = rectTransform();
    start = rect.position();
    const float height = rect.size().y;
    scal = height > 0 ? size / height : 1;
    // Rising from (0,0) to (100,200) gives control point (0,200), so the flight leaves vertically;
    // falling from (0,200) to (100,0) gives (100,200), so it leaves sideways.
    p = start.y < end.y ? engine::Vec2{start.x, end.y} : engine::Vec2{end.x, start.y};
    if (isbig) {
        engine().tweens().play(engine::tweenScale(rect, scal, 0.5).OnComplete([this] {
            rectTransform().localScale = {1, 1};
        }));
    }
}

void ArcMove::Update() {
    time = std::min(time + 2 * engine().time().deltaTime * speed, 1.0f);
    rectTransform().setPosition(Bezier(start, p, end, time));
    if (time >= 1) finish();
}

void ArcMove::OnDisable() { finish(); }

void ArcMove::finish() {
    // Both Update and OnDisable end here, so the check prevents a second destroy.
    if (!gameObject().destroying()) engine().Destroy(&gameObject());
}
