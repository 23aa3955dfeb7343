#pragma once
// The board's component types, so that the board scenes can name them.
namespace engine {
class ComponentRegistry;
}

void registerBoardComponents(engine::ComponentRegistry& registry);
// Adds the board's reset (the wheel path, the hint-button attention, the level-changed flag).
void registerBoardResets();
