/*
 * Both calls hand the template name to the same SettingP::Opentn.
 */
#include "game/meta/settings/Panels.h"

#include "game/meta/settings/SettingP.h"

void Panels::OpenPause(std::string_view templateName) {
    SettingP::Opentn(templateName);
}

void Panels::OpenSetting(std::string_view templateName) {
    SettingP::Opentn(templateName);
}
