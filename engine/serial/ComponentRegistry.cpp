/*
 * Makes a component through its registered factory; an unknown name gives null.
 */
#include "engine/serial/ComponentRegistry.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
