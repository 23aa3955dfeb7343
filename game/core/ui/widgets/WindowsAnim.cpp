/*
 * Plays a window's entrance in two stages. Awake flattens the title, its content and the close
 * buttons to zero scale, and Start tweens them open and adds a single pulse or wobble to the
 * listed parts. Handles left empty are skipped.
 */
#include "game/core/ui/widgets/WindowsAnim.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

using engine::Ease;
using engine::Tween;

void WindowsAnim::Awake() {
    if (title) title->rectTransform().localScale.y = 0;
    if (titleContent) titleContent->rectTransform().localScale.x = 0;
    for (auto* b : {closeBtn.get(), closeBtn_New.get()})
        if (b) b->rectTransform().localScale = {0, 0};
}

void WindowsAnim::Start() {
    auto& tweens = engine().tweens();
    if (title) tweens.play(engine::tweenScaleY(title->rectTransform(), 1, 0.5).SetDelay(0.2).SetEase(Ease::OutBack));
    // The content starts 0.1 seconds after the title, yet both end at 0.7 seconds: 0.2 + 0.5 and
    // 0.3 + 0.4.
    if (titleContent)
        tweens.play(engine::tweenScaleX(titleContent->rectTransform(), 1, 0.4).SetDelay(0.3).SetEase(Ease::OutBack));
    for (auto* b : {closeBtn.get(), closeBtn_New.get()})
        if (b) tweens.play(engine::tweenScale(b->rectTransform(), 1.f, 0.4).SetDelay(0.2).SetEase(Ease::OutBack));
    for (size_t i = 0; i < animObj.size(); ++i) {
        engine::GameObject* o = animObj[i].get();
        if (!o || !o->activeInHierarchy()) continue;
        auto& r = o->rectTransform();
        // The pulse is relative to the part's own scale, so a part at 2 goes to 2.1, then 1.95,
        // and returns to 2.
        const engine::Vec2 s = r.localScale;
        // The delay follows the list position: index 3 waits 0.12 seconds, even if earlier entries
        // were skipped.
        tweens.play(Tween::Sequence()
                        .Append(engine::tweenScale(r, s * 1.05f, 0.15))
                        .Append(engine::tweenScale(r, s * 0.975f, 0.2))
                        .Append(engine::tweenScale(r, s, 0.15))
                        .SetDelay(double(i) * 0.04)
                        .SetTarget(&r, o->life()));
    }
    for (auto& m : MusicObj) {
        if (!m) continue;
        auto& r = m->rectTransform();
        // The angles are absolute, so the wobble ends at rotation 0 whatever the part had before.
        tweens.play(Tween::Sequence()
                        .Append(engine::tweenRotation(r, 10, 0.15))
                        .Append(engine::tweenRotation(r, -5, 0.3))
                        .Append(engine::tweenRotation(r, 0, 0.15))
                        .SetDelay(0.1)
                        .SetTarget(&r, m->life()));
    }
}
