#include "game/GameSetup.h"

#include "engine/Engine.h"
#include "engine/ui/RegisterComponents.h"

namespace game {

void registerComponents(engine::Engine& eng) { engine::registerEngineComponents(eng.registry()); }

void setUp(engine::Engine& eng) {
    registerComponents(eng);
    eng.scenes().LoadScene("Splash");
}

}  // namespace game
