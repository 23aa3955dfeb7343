/*
 * OnEnable restarts the sweep coroutine, and OnDisable kills the tweens on the light's rect
 * transform, since a running tween is separate from the coroutine.
 */
#include "game/core/ui/widgets/saoguang.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"

void saoguang::OnEnable() {
    StopAllCoroutines();
    if (guan) StartCoroutine(sweeping());
}

void saoguang::OnDisable() {
    if (guan) engine().tweens().killAll(&guan->rectTransform());
}

engine::Task saoguang::sweeping() {
    while (guan) {
        auto& r = guan->rectTransform();
        r.anchoredPosition = Startposition;
        engine().tweens().play(engine::tweenAnchorPos(r, endposition, finishtime).SetEase(engine::Ease::Linear));
        co_await engine::WaitSeconds{finishtime};
        // The light may be destroyed during the wait, so its handle is tested again.
        if (!guan) break;
        guan->rectTransform().anchoredPosition = Startposition;
        co_await engine::WaitSeconds{delay};
    }
}
