/*
 * Makes the panel classes known to the component registry, and separately adds one reset named
 * "settings" for the state they keep in statics.
 */
#include "game/meta/settings/RegisterSettingsComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/util/StaticResets.h"
#include "game/meta/cloud/DateSavePanl.h"
#include "game/meta/cloud/FbSavepanl.h"
#include "game/meta/cloud/Fbbtn.h"
#include "game/meta/settings/Changelange.h"
#include "game/meta/settings/MiniGamePause.h"
#include "game/meta/settings/Pause.h"
#include "game/meta/settings/Setting.h"
#include "game/meta/settings/helpParent.h"
#include "game/meta/settings/theme_Setting.h"

void registerSettingsComponents(engine::ComponentRegistry& r) {
    r.add<Setting>();
    r.add<theme_Setting>();
    r.add<Pause>();
    r.add<theme_Pause>();
    r.add<MiniGamePause>();
    r.add<helpParent>();
    r.add<Changelange>();
    r.add<FbSavepanl>();
    r.add<DateSavePanl>();
    r.add<Fbbtn>();
}

void registerSettingsResets() {
    StaticResets::Add("settings", [] {
        // These three belong to classes, not to one panel, so they outlive the panel that set them
        // and would carry into the next run without this reset.
        SettingP::tran.reset();
        FbSavepanl::type = 0;
        DateSavePanl::data = {};
    });
}
