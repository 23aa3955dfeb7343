/*
 * Keeps the red dot in step with a stored key, at Start and on each redPointEvent.
 */
#include "game/meta/settings/theme_Setting.h"

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

void theme_Setting::fields(engine::Fields& f) {
    setsecendP::fields(f);
    f("FBBtn", FBBtn)("redPointObj", redPointObj)("btnGridLayout", btnGridLayout);
}

void theme_Setting::Start() {
    setsecendP::Start();
    if (ShareClass::GetIsIOSNewUser()) {
        // Hiding the button changes the grid's contents, so its spacing is set along with it.
        if (FBBtn) FBBtn->SetActive(false);
        if (btnGridLayout) btnGridLayout->spacing = {0, 30};
    }
    showRedPoint();
    redPoint_ = engine::Subscription(ShareClass::redPointEvent, [this] { showRedPoint(); });
}

void theme_Setting::showRedPoint() {
    // SettingP::Themebtn writes this key on the first tap.
    if (redPointObj) redPointObj->SetActive(!PrefKeys::IsDiableRedpoint_Orvanta2.Exists());
}
