/*
 * Replaces the active scene on request. Load calls record the wish or start a background read;
 * applyPendingSwitch later carries it out through activate, which destroys the old scene, builds
 * the new one, wakes its roots and raises sceneLoaded. A plain load goes before a background one,
 * and starting either cancels the background load already held. Of the two scenes kept here,
 * activate destroys only active_.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/serial/ObjectBuilder.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Scene";
}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    active_->live_ = true;
    persistent_->live_ = true;
}

// Defined here, where Scene is a complete type, as unique_ptr needs to delete it.
SceneManager::~SceneManager() = default;

std::string SceneManager::activeSceneName() const {
    return active_->name();
}

void SceneManager::LoadScene(std::string_view name) {
    cancelHeld();
    // A second call before the switch overwrites the name, so the last one wins.
    pendingName_ = std::string(name);
    pendingSync_ = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    cancelHeld();
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = std::string(name);
    op->read_ = engine_.resources().loadAsync(Resources::scenePath(name));
    async_ = op;
    return op;
}

void SceneManager::cancelHeld() {
    if (!async_) return;
    // Whoever holds the operation sees it end: done and cancelled are both set, so isDone() alone
    // does not mean the scene was loaded.
    async_->cancelled_ = true;
    async_->done_ = true;
    async_.reset();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent()) object = object->parent();
    if (object->scene_ == persistent_.get()) return;
    auto tree = object->detach();
    if (tree) GameObject::placeUnder(std::move(tree), nullptr, persistent_.get());
}

void SceneManager::update() {
    // While the read runs, progress climbs by 0.1 a call and stops at 0.85, reached on the ninth;
    // 0.9 is kept for a finished read.
    if (!async_) return;
    if (async_->read_ && async_->read_->isDone())
        async_->progress_ = 0.9f;
    else
        async_->progress_ = std::min(0.85f, async_->progress_ + 0.1f);
}

bool SceneManager::applyPendingSwitch() {
    if (pendingSync_) {
        // Cleared before activate runs, so a LoadScene made by a hook inside it stays pending for
        // the next call.
        pendingSync_ = false;
        std::string name = std::move(pendingName_);
        activate(name, nullptr);
        return true;
    }
    if (async_ && async_->allowSceneActivation && async_->read_ && async_->read_->isDone()) {
        // Moved out first: a load started by a hook during activate would otherwise cancel this
        // operation.
        auto op = std::move(async_);
        const auto& bytes = op->read_->bytes();
        std::string text = bytes ? *bytes : std::string();
        activate(op->name_, bytes ? &text : nullptr);
        op->progress_ = 1;
        op->done_ = true;
        return true;
    }
    return false;
}

void SceneManager::activate(const std::string& name, const std::string* bytes) {
    // A scene without an object list loads empty; so does one that is missing or malformed.
    std::shared_ptr<const SceneAsset> asset =
        bytes ? engine_.resources().parseScene(name, *bytes) : engine_.resources().loadScene(name);
    nlohmann::json roots = nlohmann::json::array();
    if (asset && asset->roots.is_array() && !asset->roots.empty()) roots = asset->roots;
    if (!asset) Log::error(kTag, "scene '" + name + "' is missing or malformed; an empty scene is loaded");

    // The old scene goes first, as a whole, so its OnDestroy hooks see the old world.
    if (active_) {
        auto old = std::move(active_);
        engine_.destroySceneNow(*old);
        returnFreedMemory();
    }
    engine_.eventSystem().setEnabled(true);
    active_ = std::make_unique<Scene>(name);
    ObjectBuilder builder(engine_, "scene " + name);
    auto built = builder.buildAll(roots);
    for (auto& root : built) GameObject::placeUnder(std::move(root), nullptr, active_.get());
    active_->live_ = true;
    // A root may move itself to the persistent scene while it wakes; walk a snapshot.
    std::vector<Handle<GameObject>> woken;
    for (auto& root : active_->roots_) woken.emplace_back(root.get());
    // The handle is checked as well, since waking one root can run code that destroys another.
    for (auto& h : woken)
        if (GameObject* root = h.get(); root && root->activeSelf()) root->propagateActive(true);
    Log::info(kTag, "loaded scene '" + name + "'");
    sceneLoaded.raise(name);
}

void SceneManager::shutdown() {
    cancelHeld();
    if (active_) engine_.destroySceneNow(*active_);
    // Persistent objects go last, so they still exist while the active scene is torn down.
    engine_.destroySceneNow(*persistent_);
}

}  // namespace engine
