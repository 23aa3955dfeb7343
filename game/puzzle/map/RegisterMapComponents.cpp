#include "game/puzzle/map/RegisterMapComponents.h"

#include "engine/serial/ComponentRegistry.h"

void registerMapComponents(engine::ComponentRegistry& registry) {
    // Home screens.

    // Pack and level lists, skin and mode choosers.
    (void)registry;
}
