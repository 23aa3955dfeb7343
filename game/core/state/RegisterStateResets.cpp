/*
 * Registers one callback under "core/state" that puts the listed ShareClass fields and the culture
 * back to their starting values.
 */
#include "game/core/state/RegisterStateResets.h"

#include "game/core/state/ShareClass.h"
#include "game/core/util/CultureInfo.h"
#include "game/core/util/StaticResets.h"

void registerStateResets() {
    StaticResets::Add("core/state", [] {
        // Assigned directly, not through languageNow(), so the reset raises no changeEvent and
        // reloads no sprites.
        ShareClass::languenow = 0;
        ShareClass::guan = -1;
        ShareClass::Pack = 0;
        ShareClass::Theme = 1;
        ShareClass::zhepanl.reset();
        ShareClass::Epanlf = false;
        ShareClass::Maxletter.clear();
        ShareClass::IsNewDaily.fill(false);
        ShareClass::IsFirstIn.fill(true);
        ShareClass::bottomUp.clear();
        ShareClass::bottomDown.clear();
        ShareClass::zhepanlEvent.clear();
        CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
    });
}
