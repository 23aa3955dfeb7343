/*
 * Declares the promo registration, with the registry only forward-declared.
 */
#pragma once
namespace engine {
class ComponentRegistry;
}

void registerPromoComponents(engine::ComponentRegistry& registry);
