#pragma once
// The engine services that the game's static classes reach (ShareClass, the preference keys,
// the delay manager): set once at start-up, and by each test around its own engine. It owns
// nothing; whoever sets it keeps both alive until it is cleared again.
#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"

class GameContext {
public:
    // Both or neither; (nullptr, nullptr) clears it.
    static void Set(engine::Engine* engine, engine::Prefs* prefs);
    static bool IsSet() { return engine_ != nullptr; }
    // Only valid while set.
    static engine::Engine& engine();
    static engine::Prefs& prefs();

private:
    static inline engine::Engine* engine_ = nullptr;
    static inline engine::Prefs* prefs_ = nullptr;
};
