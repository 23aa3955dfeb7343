#include "game/GameSetup.h"

#include "engine/Engine.h"

namespace game {

void registerComponents(engine::Engine& eng) { (void)eng; }

void setUp(engine::Engine& eng) {
    registerComponents(eng);
    eng.scenes().LoadScene("Splash");
}

}  // namespace game
