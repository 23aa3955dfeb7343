#pragma once
// The dictionary's and the collected-word list's components, and their statics for game::detach.
namespace engine {
class ComponentRegistry;
}

void registerDictionaryComponents(engine::ComponentRegistry& registry);
void registerDictionaryResets();
