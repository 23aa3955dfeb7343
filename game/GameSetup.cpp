#include "game/GameSetup.h"

#include "engine/Engine.h"
#include "engine/ui/RegisterComponents.h"
#include "game/core/devtools/RegisterDevComponents.h"
#include "game/core/ui/RegisterUiComponents.h"

namespace game {

void registerComponents(engine::Engine& eng) {
    engine::registerEngineComponents(eng.registry());
    registerUiComponents(eng.registry());
    registerDevComponents(eng.registry());
}

void setUp(engine::Engine& eng) {
    registerComponents(eng);
    eng.scenes().LoadScene("Splash");
}

}  // namespace game
