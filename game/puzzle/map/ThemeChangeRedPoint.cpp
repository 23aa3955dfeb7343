/*
 * Shows the dot while a preference key is absent, checking at start and whenever the red-point
 * event fires.
 */
#include "game/puzzle/map/ThemeChangeRedPoint.h"

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

void ThemeChangeRedPoint::Start() {
    if (!redPointImage) redPointImage = gameObject().GetComponent<engine::Image>();
    refresh();
    redPoint_ = engine::Subscription(ShareClass::redPointEvent, [this] { refresh(); });
}

void ThemeChangeRedPoint::refresh() {
    // Existence alone counts; the stored value is not read.
    if (redPointImage) redPointImage->setEnabled(!PrefKeys::IsDiableRedpoint_Orvanta2.Exists());
}
