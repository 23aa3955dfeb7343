#include "game/core/devtools/RegisterDevComponents.h"

#include "engine/serial/ComponentRegistry.h"

void registerDevComponents(engine::ComponentRegistry& registry) { (void)registry; }
