#pragma once
namespace engine {
class ComponentRegistry;
}

// The coin wallet, the flights, the leaf counters and the tree bar.
void registerFinishComponents(engine::ComponentRegistry& registry);
