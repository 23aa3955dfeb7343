/*
 * Adds the developer component types to the engine's registry. The guard around cheluetest must
 * match the one in its header, since the class is not declared at all when NDEBUG is defined.
 */
#include "game/core/devtools/RegisterDevComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/core/devtools/FPS.h"
#include "game/core/devtools/FPSLock.h"
#include "game/core/devtools/cheluetest.h"
#include "game/core/devtools/cheshiEvent.h"
#include "game/core/devtools/testEvent.h"
#include "game/core/devtools/testobj.h"

void registerDevComponents(engine::ComponentRegistry& registry) {
    registry.add<FPSLock>();
    registry.add<Quelt::Utils::FPS>();
    registry.add<testobj>();
    registry.add<testEvent>();
    registry.add<cheshiEvent>();
#ifndef NDEBUG
    // The console exists in debug builds only.
    registry.add<cheluetest>();
#endif
}
