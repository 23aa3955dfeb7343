#pragma once
// One loaded scene: its root objects. A scene is "live" once activated; objects of a scene
// that is still being built (or held back) get no hooks yet.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    bool isLive() const { return live_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // A root by name, or an object by path from a root ("Canvas/Panel").
    GameObject* find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
