#pragma once
namespace engine {
class ComponentRegistry;
}

void registerMiniGameComponents(engine::ComponentRegistry& registry);
