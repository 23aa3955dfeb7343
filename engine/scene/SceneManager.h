#pragma once
// Loads scenes by name from "scenes/NAME.json". LoadScene replaces the active scene at the end
// of the frame; LoadSceneAsync reads the file in the background and activates it once allowed
// (the old scene keeps running meanwhile). Persistent objects live in their own scene and
// survive every load.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Engine;
class GameObject;
class ResourceRequest;
class Scene;

class AsyncOperation {
public:
    // Held loads stop at 0.9 until activation is allowed, as engines of this kind report it.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool cancelled() const { return cancelled_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
    std::shared_ptr<ResourceRequest> read_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() const { return *persistent_; }
    std::string activeSceneName() const;
    void DontDestroyOnLoad(GameObject* object);

    // Raised after a scene was activated, with its name.
    Event<const std::string&> sceneLoaded;

    // Engine hooks: advance async loads (start of frame) and switch scenes (end of frame).
    void update();
    // True when a scene was switched to.
    bool applyPendingSwitch();
    void shutdown();

private:
    void activate(const std::string& name, const std::string* bytes);
    void cancelHeld();

    Engine& engine_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingName_;
    bool pendingSync_ = false;
    std::shared_ptr<AsyncOperation> async_;
};

}  // namespace engine
