#pragma once
namespace engine {
class ComponentRegistry;
}

// The coin wallet, the flights, the leaf counters, the tree bar and the level-complete panels.
void registerFinishComponents(engine::ComponentRegistry& registry);
