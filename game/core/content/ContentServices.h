#pragma once
// Binds the content runtime to the shared state: the interface texts and language sprites follow
// ShareClass's language, and the newest level comes from the level manager. Installed once at
// start-up (and by tests), after GameContext is set.
#include "game/core/state/Hooks.h"

namespace engine {
class ComponentRegistry;
}

class ContentServices : public ContentHooks {
public:
    // Configures the word-list cipher from the engine's settings and installs the hooks.
    static void Install();
    // The content components that templates name (the self-filling text labels).
    static void RegisterComponents(engine::ComponentRegistry& registry);
    // Takes the hooks out again and forgets every service (a new engine, a test).
    static void Uninstall();

    void SetTextLanguage(std::string_view languageName) override;
    void ReloadLanguageSprites() override;
    void ClearSceneSprites() override;
    int GetLatestLevel(int language) const override;
};
