/*
 * Decides the icons at start and again on two ShareClass events, while a coroutine separately
 * raises the column's alpha from 0 to 1 after the delay.
 */
#include "game/puzzle/map/RightIconGroupAdjust.h"

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

void RightIconGroupAdjust::Start() {
    if (rightCavGroup) rightCavGroup->alpha = 0;
    refresh();
    changed_ = engine::Subscription(ShareClass::changeEvent, [this] { refresh(); });
    rightIcon_ = engine::Subscription(ShareClass::rightIconEvent, [this] { refresh(); });
    StartCoroutine(showColumn());
}

void RightIconGroupAdjust::refresh() {
    MiniGameBtnState();
    ChangedRightIconState();
}

engine::Task RightIconGroupAdjust::showColumn() {
    co_await engine::WaitSeconds{kShowDelay};
    if (rightCavGroup) rightCavGroup->alpha = 1;
}

void RightIconGroupAdjust::MiniGameBtnState() {
    if (MiniGameIconRect) MiniGameIconRect->SetActive(ShareClass::IsMiniGameShow());
}

void RightIconGroupAdjust::ChangedRightIconState() {
    // Works in one direction: with `hsales` at 0 the icon keeps whatever state it had, and nothing
    // here shows it again.
    if (recommendIconRect && PrefKeys::hsales.GetInt() > 0) recommendIconRect->SetActive(false);
}
