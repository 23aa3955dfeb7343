#pragma once
// Everything the game adds to a fresh engine: its component types, the contexts through which
// its static classes reach the engine and the platform, and its first scene.
namespace engine {
class Engine;
}
namespace platform {
struct Services;
}

namespace game {

// Registers every component type (the engine's and the game's) with the engine.
void registerComponents(engine::Engine& eng);
// Points the game's static classes at this engine and these services (both outlive the game).
void attach(engine::Engine& eng, platform::Services& services);
// Disconnects the game and puts every folder's process-wide state back (see resetStatics).
void detach();
// Every folder's process-wide state as a new process finds it (test fixtures call it too).
void resetStatics();
// Registers, attaches and loads the start-up scene "Splash".
void setUp(engine::Engine& eng, platform::Services& services);

}  // namespace game
