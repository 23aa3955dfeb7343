#pragma once
// The content runtime's set-up and tear-down: the word-list cipher from the engine's settings,
// the content components that templates name, and forgetting every content service.
namespace engine {
class ComponentRegistry;
}

class ContentServices {
public:
    // Configures the word-list cipher from the engine's settings (after GameContext is set).
    static void Install();
    // The content components that templates name (the self-filling text labels).
    static void RegisterComponents(engine::ComponentRegistry& registry);
    // Forgets every content service (a new engine, a test).
    static void Uninstall();
    // Adds the content services' forgetting to the static resets.
    static void RegisterResets();
};
