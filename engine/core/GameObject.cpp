/*
 * Builds and rearranges the scene tree and has the engine run component hooks when an object's
 * effective active state flips. Ownership is a unique_ptr in the parent's children_ or the scene's
 * roots_, while parent_ and scene_ are plain back links that placeUnder sets and detach clears.
 * SetActive and setParent compare activeInHierarchy before and after their change and call
 * propagateActive if it differs; adopt wakes a newly hung tree the same way. The Component methods
 * at the end reach the engine, its tasks and the layout through gameObject_, so they need an
 * attached component.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), rect_(*this) {}

GameObject::~GameObject() {
    // Children go first so that their handles die before ours and nothing sees a half-gone parent.
    children_.clear();
    // Left to the implicit member destruction, components_ would go before children_, because it
    // is declared last. The explicit clears turn that order around.
    components_.clear();
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

// A detached tree has neither parent_ nor scene_ and so counts as inactive. Hooks therefore wait
// until the tree hangs in a live scene.
bool GameObject::activeInHierarchy() const {
    if (!activeSelf_) return false;
    if (parent_) return parent_->activeInHierarchy();
    return scene_ && scene_->isLive();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Under an inactive parent both answers are false: the flag is stored, no hook runs, and the
    // new value takes effect when the parent is activated.
    bool before = activeInHierarchy();
    activeSelf_ = active;
    bool after = activeInHierarchy();
    if (before != after) propagateActive(after);
}

void GameObject::propagateActive(bool nowActive) {
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        if (nowActive) {
            engine_.runAwakeAndEnable(*c);
        } else {
            engine_.runDisable(*c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // A child switched off by its own flag was inactive before and stays so, which means its
        // whole subtree has no change to hear about.
        if (child->activeSelf_) child->propagateActive(nowActive);
    }
}

Component* GameObject::attach(std::unique_ptr<Component> component, bool runHooks) {
    Component* raw = component.get();
    // The back link must be set before the hooks run, since they may reach the object, the engine
    // or the layout through it.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (runHooks && activeInHierarchy()) engine_.runAwakeAndEnable(*raw);
    return raw;
}

// Needs a parent_ or a scene_; callers check for a detached object first.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

size_t GameObject::siblingCount() const {
    if (parent_) return parent_->children_.size();
    return scene_ ? scene_->roots_.size() : 1;
}

int GameObject::siblingIndex() const {
    if (!parent_ && !scene_) return 0;
    auto& list = const_cast<GameObject*>(this)->siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = siblings();
    int from = siblingIndex();
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (from == index) return;
    // The index is the final position, counted after the removal. Moving A to 2 in [A, B, C] first
    // leaves [B, C], then inserts at the end: [B, C, A].
    auto self = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

// Passes ownership to the caller and clears both links, so the subtree reads as inactive until it
// is placed again. Dropping the result destroys the object.
std::unique_ptr<GameObject> GameObject::detach() {
    if (!parent_ && !scene_) return nullptr;
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    // Hanging an object under itself or a descendant would make a cycle that owns itself and that
    // the walks up parent_ would never leave.
    if (parent == this || (parent && parent->isChildOf(this))) return;
    // The scene, the world position and the active state are read before detach, because they all
    // depend on the links it clears.
    Scene* targetScene = parent ? nullptr : scene();
    if (!targetScene && !parent) targetScene = engine_.scenes().activeScene();
    Vec2 world = rect_.position();
    bool before = activeInHierarchy();
    std::unique_ptr<GameObject> self = detach();
    if (!self) return;  // only attached objects can move; new trees are adopted by the engine
    placeUnder(std::move(self), parent, targetScene);
    // Must follow placeUnder, as the world point is converted through the new parent. Rotation and
    // scale are not compensated; without this call the old anchoredPosition simply applies to the
    // new parent.
    if (worldPositionStays) rect_.setPosition(world);
    bool after = activeInHierarchy();
    if (before != after) propagateActive(after);
}

GameObject* GameObject::placeUnder(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene) {
    GameObject* raw = tree.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(tree));
    } else {
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(tree));
    }
    return raw;
}

GameObject* GameObject::adopt(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene) {
    GameObject* raw = placeUnder(std::move(tree), parent, scene);
    if (raw->activeInHierarchy()) raw->propagateActive(true);
    return raw;
}

// Empty parts are skipped, so "A//B" equals "A/B" and an empty path gives this object. Among
// children of the same name the first one not being destroyed wins, with no return to a later one
// if the rest of the path fails there.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty()) {
            const GameObject* next = nullptr;
            for (auto& child : node->children_)
                if (child->name_ == part && !child->destroying_) {
                    next = child.get();
                    break;
                }
            node = next;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Strict: an object is not its own child, which is why setParent tests that case separately.
bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Flags the whole subtree at once without freeing anything; find and GetComponent skip flagged
// entries from here on.
void GameObject::markDestroying() {
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    for (auto& child : children_) child->markDestroying();
}

// The task is started under this component's life, the same key StopAllCoroutines uses to stop it.
TaskHandle Component::StartCoroutine(Task task) { return engine().tasks().start(life(), std::move(task)); }
void Component::StopAllCoroutines() { engine().tasks().stopAll(life()); }

RectTransform& Component::rectTransform() const { return gameObject_->rectTransform(); }
Engine& Component::engine() const { return gameObject_->engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Stored before the hooks run, so they see the new value. In an inactive hierarchy the flag is
    // the whole effect.
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        gameObject_->engine().runAwakeAndEnable(*this);
    } else {
        gameObject_->engine().runDisable(*this);
    }
}

}  // namespace engine
