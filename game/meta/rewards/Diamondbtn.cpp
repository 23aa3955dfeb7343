/*
 * Draws the button's state from two inputs, the enabled flag set by its owner and the overlay
 * event. Either change ends in showSparkle, which needs both to allow it.
 */
#include "game/meta/rewards/Diamondbtn.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/tanchuang.h"

void Diamondbtn::fields(engine::Fields& f) {
    f("panl", panl)("c", c)("lizi", lizi);
}

void Diamondbtn::Start() {
    // Read once here, as a panel may already be up before the subscription exists.
    overlayShown_ = tanchuang::ishaveNowPopup();
    overlay_ = engine::Subscription(ShareClass::zhepanlEvent, [this](bool shown) {
        overlayShown_ = shown;
        showSparkle();
    });
    // Applies again whatever setEnable was given before Start; the default is enabled.
    setEnable(enable_);
}

void Diamondbtn::OnDestroy() {
    overlay_ = {};
}

void Diamondbtn::setEnable(bool enabled) {
    enable_ = enabled;
    if (panl) panl->color = colour(enabled ? 0 : 1);
    showSparkle();
}

void Diamondbtn::OnPointerDown() {
    if (enable_ && panl) panl->color = colour(0);
    buttonevent::OnPointerDown();
}

void Diamondbtn::OnPointerUp() {
    if (enable_ && panl) panl->color = engine::Color::white();
    buttonevent::OnPointerUp();
}

void Diamondbtn::showSparkle() {
    if (lizi) lizi->SetActive(enable_ && !overlayShown_);
}
