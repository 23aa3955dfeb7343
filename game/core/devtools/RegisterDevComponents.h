#pragma once
// Registers the developer components: the frame-rate lock and overlay, the test-mode objects and,
// in debug builds, the developer console.
namespace engine {
class ComponentRegistry;
}

void registerDevComponents(engine::ComponentRegistry& registry);
