#include "game/core/state/GameContext.h"

#include <cassert>

engine::Engine& GameContext::engine() {
    assert(engine_);
    return *engine_;
}
