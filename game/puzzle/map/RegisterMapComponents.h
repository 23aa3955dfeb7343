#pragma once
namespace engine {
class ComponentRegistry;
}

// The home screens, the pack and level lists and the skin and mode choosers.
void registerMapComponents(engine::ComponentRegistry& registry);
