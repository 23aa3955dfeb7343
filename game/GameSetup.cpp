#include "game/GameSetup.h"

#include "engine/Engine.h"
#include "engine/ui/RegisterComponents.h"
#include "game/core/config/tuisong.h"
#include "game/core/util/DelayManager.h"
#include "game/core/util/jiluActivetime.h"

namespace game {

void registerComponents(engine::Engine& eng) {
    engine::registerEngineComponents(eng.registry());
    auto& r = eng.registry();
    r.add<tuisong>();
    r.add<DelayManager>();
    r.add<jiluActivetime>();
}

void setUp(engine::Engine& eng) {
    registerComponents(eng);
    eng.scenes().LoadScene("Splash");
}

}  // namespace game
