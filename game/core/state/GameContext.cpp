/*
 * Keeps two borrowed pointers that are set and cleared together, which lets IsSet test the engine
 * alone.
 */
#include "game/core/state/GameContext.h"

#include <cassert>

void GameContext::Set(engine::Engine* engine, engine::Prefs* prefs) {
    assert((engine == nullptr) == (prefs == nullptr));
    engine_ = engine;
    prefs_ = prefs;
}

engine::Engine& GameContext::engine() {
    assert(engine_);
    return *engine_;
}

engine::Prefs& GameContext::prefs() {
    assert(prefs_);
    return *prefs_;
}
