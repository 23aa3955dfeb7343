#pragma once
// The settings, pause, help, language and cloud-save panels' components, and their statics' reset.
namespace engine {
class ComponentRegistry;
}

void registerSettingsComponents(engine::ComponentRegistry& registry);
void registerSettingsResets();
