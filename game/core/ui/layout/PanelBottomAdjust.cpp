/*
 * Both handlers move only the panel's lower offset. hasAdjust stays set after BtnDown, so a panel
 * is raised once at most.
 */
#include "game/core/ui/layout/PanelBottomAdjust.h"

#include "game/GameServices.h"
#include "game/core/state/ShareClass.h"

void PanelBottomAdjust::Awake() {
    AdHeight = GameServices::current().ads->UIBannerAdHeight();
    up_ = engine::Subscription(ShareClass::bottomUp, [this] { BtnUp(); });
    down_ = engine::Subscription(ShareClass::bottomDown, [this] { BtnDown(); });
}

void PanelBottomAdjust::setBottom(float y) {
    engine::RectTransform& r = target();
    r.setOffsetMin({r.offsetMin().x, y});
}

void PanelBottomAdjust::BtnUp() {
    if (hasAdjust || AdHeight <= referOffsetMinY) return;
    bool capped = maxOffsetMinY != -1 && maxOffsetMinY <= AdHeight;
    // With referOffsetMinY 180, a banner of 250 adds 70 to the offset; a maxOffsetMinY of 220
    // makes it 40.
    setBottom(target().offsetMin().y + (capped ? maxOffsetMinY : AdHeight) - referOffsetMinY);
    hasAdjust = true;
}

void PanelBottomAdjust::BtnDown() {
    if (hasAdjust) setBottom(defaultOffsetMinY);
}
