/*
 * Sets the cloud-save caption and shows the help object each time SettingP::OnEnable calls init(),
 * not just at Start.
 */
#include "game/meta/settings/setsecendP.h"

#include "game/meta/cloud/Myfb.h"
#include "game/meta/cloud/PanelTexts.h"

void setsecendP::fields(engine::Fields& f) {
    SettingP::fields(f);
    f("fbtext", fbtext)("helpobj", helpobj);
}

void setsecendP::init() {
    PanelTexts::Set(fbtext, PanelTexts::Text(Myfb::Fbislogin() ? "SaveOut" : "Data Save"));
    if (helpobj) helpobj->SetActive(true);
}
