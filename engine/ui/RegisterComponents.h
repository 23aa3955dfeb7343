#pragma once
// Registers the engine's own component types, so templates and scenes can name them.
namespace engine {

class ComponentRegistry;

void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine
