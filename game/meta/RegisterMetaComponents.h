#pragma once
namespace engine {
class ComponentRegistry;
}

// The shop and its offers, the rating, quit and update panels, and the gift-code panels.
void registerMetaComponents(engine::ComponentRegistry& registry);
void registerMetaResets();
