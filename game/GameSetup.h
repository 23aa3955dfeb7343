#pragma once
// Everything the game adds to a fresh engine: its component types and its first scene.
namespace engine {
class Engine;
}

namespace game {

// Registers every component type (the engine's and the game's) with the engine.
void registerComponents(engine::Engine& eng);
// Registers the components and loads the start-up scene "Splash".
void setUp(engine::Engine& eng);

}  // namespace game
