#pragma once
// Registers the UI framework's components (panels, loading, curtain, sound, layout, animations,
// widgets), so scenes and templates can name them.
namespace engine {
class ComponentRegistry;
}

void registerUiComponents(engine::ComponentRegistry& registry);
// Adds the UI framework's reset (the popup stack, the skin, the canvas sizes).
void registerUiResets();
