#include "game/GameSetup.h"

#include "engine/Engine.h"
#include "game/core/config/tuisong.h"

namespace game {

void registerComponents(engine::Engine& eng) { eng.registry().add<tuisong>(); }

void setUp(engine::Engine& eng) {
    registerComponents(eng);
    eng.scenes().LoadScene("Splash");
}

}  // namespace game
