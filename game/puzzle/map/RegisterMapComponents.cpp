#include "game/puzzle/map/RegisterMapComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/puzzle/map/RightIconGroupAdjust.h"
#include "game/puzzle/map/StartPlayButton.h"
#include "game/puzzle/map/Startcontrol.h"
#include "game/puzzle/map/ThemeLevelOver.h"
#include "game/puzzle/map/Theme_start.h"
#include "game/puzzle/map/VocabulayBtnState.h"

void registerMapComponents(engine::ComponentRegistry& registry) {
    // Home screens.
    registry.add<Theme_start>();
    registry.add<RightIconGroupAdjust>();
    registry.add<VocabulayBtnState>();
    registry.add<quelt::ui::StartPlayButton>();
    registry.add<ThemeLevelOver>();
    registry.add<Startcontrol>();

    // Pack and level lists, skin and mode choosers.
    (void)registry;
}
