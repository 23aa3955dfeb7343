/*
 * Looks up objects by slash-separated path, matching the first part against the roots and leaving
 * the rest to the root's own find.
 */
#include "engine/scene/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() { roots_.clear(); }

GameObject* Scene::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name() != rootName || root->destroying()) continue;
        if (slash == std::string_view::npos) return root.get();
        // On a miss the search goes on, since several roots may share a name.
        if (auto* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
