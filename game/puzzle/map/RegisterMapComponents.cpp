/*
 * Adds the components of the pack and level lists and of the choosers to the registry it is given,
 * one call per type. It creates no component and keeps nothing itself.
 */
#include "game/puzzle/map/RegisterMapComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/puzzle/map/ChangeTheme.h"
#include "game/puzzle/map/Guancontrol.h"
#include "game/puzzle/map/Guanlevel.h"
#include "game/puzzle/map/PageControl.h"
#include "game/puzzle/map/ThemeChangeRedPoint.h"
#include "game/puzzle/map/ThemesQiehuan.h"
#include "game/puzzle/map/pagelevel.h"
#include "game/puzzle/map/pangePanl.h"
#include "game/puzzle/map/theme_Guan.h"
#include "game/puzzle/map/theme_gL.h"
#include "game/puzzle/map/theme_gPage.h"
#include "game/puzzle/map/theme_pL.h"
#include "game/puzzle/map/theme_pageControl.h"
#include "game/puzzle/map/theme_pageP.h"

// The type is the only thing passed to add(), so a class needs its header included above as well
// as its own line here. The registry is borrowed for the duration of the call.
void registerMapComponents(engine::ComponentRegistry& registry) {
    // Home screens.

    // Pack and level lists, skin and mode choosers.
    registry.add<PageControl>();
    registry.add<pangePanl>();
    registry.add<pagelevel>();
    registry.add<Guancontrol>();
    registry.add<Guanlevel>();
    registry.add<theme_pageControl>();
    registry.add<theme_pageP>();
    registry.add<theme_pL>();
    registry.add<theme_Guan>();
    registry.add<theme_gPage>();
    registry.add<theme_gL>();
    registry.add<ChangeTheme>();
    registry.add<ThemesQiehuan>();
    registry.add<ThemeChangeRedPoint>();
}
