#pragma once
// A node of the scene tree: a name, an active flag, a RectTransform, ordered children and
// components. Objects are owned by their parent (or by their scene when they are roots);
// Destroy is deferred to the end of the frame, and Handles to destroyed objects read as null.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scene;

class GameObject : public Lifetime {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (null: a root of its scene), as the last child.
    // With worldPositionStays the object keeps its world position.
    void setParent(GameObject* parent, bool worldPositionStays = false);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void SetAsLastSibling() { setSiblingIndex(int(siblingCount()) - 1); }
    void SetAsFirstSibling() { setSiblingIndex(0); }
    // A descendant by path of child names ("Panel/Button"); inactive ones included.
    GameObject* find(std::string_view path) const;
    // Path from the scene root ("Canvas/Panel/Button").
    std::string path() const;
    bool isChildOf(const GameObject* ancestor) const;

    RectTransform& rectTransform() { return rect_; }
    const RectTransform& rectTransform() const { return rect_; }

    Engine& engine() const { return engine_; }
    Scene* scene() const;
    bool destroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    // Adds an already made component (used by the template builder).
    Component* attach(std::unique_ptr<Component> component, bool runHooks = true);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;
    friend class ObjectBuilder;
    friend class SceneManager;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->collectInChildren(out, includeInactive);
    }
    static GameObject* placeUnder(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene);
    // Hangs a detached tree under `parent` (or as a root of `scene`) and wakes it if active.
    static GameObject* adopt(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene);
    size_t siblingCount() const;
    std::vector<std::unique_ptr<GameObject>>& siblings();
    std::unique_ptr<GameObject> detach();
    // Runs Awake/OnEnable or OnDisable on this subtree after its active state changed.
    void propagateActive(bool nowActive);
    void markDestroying();

    Engine& engine_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    RectTransform rect_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* findReferenced(GameObject* object) {
    return object->GetComponent<T>();
}

}  // namespace engine
