#pragma once
namespace engine {
class ComponentRegistry;
}

// The coin wallet, the flights, the leaf counters, the tree bar and the level-complete panels.
void registerFinishComponents(engine::ComponentRegistry& registry);
// Adds the finish folder's reset (the leaf counts, the level-complete panel's level flags).
void registerFinishResets();
