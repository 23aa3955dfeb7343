#pragma once
// Registers every component type of the engine, so templates and scenes can name them.
namespace engine {

class ComponentRegistry;

void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine
