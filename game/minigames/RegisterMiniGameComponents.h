#pragma once
namespace engine {
class ComponentRegistry;
}

void registerMiniGameComponents(engine::ComponentRegistry& registry);
// The mini games' process-wide state: word sources, selections, the reward flag.
void registerMiniGameResets();
