#pragma once
// The engine that the game's static classes reach (ShareClass, the preference keys, the delay
// manager): set once at start-up, and by each test around its own engine. It owns nothing;
// whoever sets it keeps the engine alive until it is cleared again.
#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"

class GameContext {
public:
    // nullptr clears it.
    static void Set(engine::Engine* engine) { engine_ = engine; }
    static bool IsSet() { return engine_ != nullptr; }
    // Only valid while set.
    static engine::Engine& engine();
    // The engine's preference store, which it commits at the end of every changed frame.
    static engine::Prefs& prefs() { return engine().prefs(); }

private:
    static inline engine::Engine* engine_ = nullptr;
};
