/*
 * Sets the daily button's lock and red dot from stored settings, at start and again when
 * ShareClass::changeEvent fires. The subscription captures this, so OnDestroy drops it along with
 * the running tween.
 */
#include "game/daily/DailyBtnState.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

bool DailyBtnState::Unlocked() {
    return ShareClass::IsDailyBtnShow() && PrefKeys::Orvanta_IsDailyOpenDialogHasShow.GetInt() == 1;
}

void DailyBtnState::Start() {
    changed_ = engine::Subscription(ShareClass::changeEvent, [this] { Refresh(); });
    Refresh();
}

void DailyBtnState::OnDestroy() {
    changed_ = {};
    wobble_.Kill();
}

void DailyBtnState::Refresh() {
    const bool unlocked = Unlocked();
    // A missing setting reads as 0, so the dot shows until another value is stored.
    if (RedPoint) RedPoint->SetActive(engine().prefs().GetInt(ShareClass::DailyBtnState(), 0) == 0);
    // Refresh can run in the middle of a wobble. Without the kill two sequences would scale the
    // same lock, and the reset to 1 below clears a half-finished stretch.
    wobble_.Kill();
    if (!lockTrans) return;
    lockTrans->SetActive(!unlocked);
    auto& rect = lockTrans->rectTransform();
    rect.localScale = {1, 1};
    if (unlocked) return;
    // One loop takes 0.825 s of stretching plus a 1 s rest, so two loops end after 3.65 s.
    wobble_ = engine().tweens().play(engine::Tween::Sequence()
                                         .Append(engine::tweenScale(rect, horizontal, 0.1))
                                         .Append(engine::tweenScale(rect, vertical, 0.25))
                                         .Append(engine::tweenScale(rect, horizontal, 0.075))
                                         .Append(engine::tweenScale(rect, vertical, 0.25))
                                         .Append(engine::tweenScale(rect, horizontal, 0.075))
                                         .Append(engine::tweenScale(rect, 1.f, 0.075))
                                         .AppendInterval(1)
                                         .SetLoops(kWobbles)
                                         .SetTarget(this, life()));
}
