#pragma once
// The daily challenge's components, and its statics reset between runs.
namespace engine {
class ComponentRegistry;
}

void registerDailyComponents(engine::ComponentRegistry& r);
void registerDailyResets();
