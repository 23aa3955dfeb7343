#pragma once
// Base of every behaviour attached to a GameObject. The hooks are called by the engine:
// Awake when the object first becomes active, OnEnable/OnDisable as it is switched, Start once
// before its first Update, Update and LateUpdate every frame while enabled and active,
// OnDestroy when it is destroyed (at the end of the frame Destroy was asked in).
#include <string>

#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"

namespace engine {

class Engine;
class Fields;
class GameObject;
class RectTransform;

class Component : public Lifetime {
public:
    virtual ~Component() = default;

    // The registered type name, used in templates and scenes.
    virtual const char* typeName() const = 0;
    // Declares the serialised fields (see engine/serial/Fields.h).
    virtual void fields(Fields&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject& gameObject() const { return *gameObject_; }
    RectTransform& rectTransform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    // Starts a task owned by this component: its first step runs now; it stops when the
    // component is disabled or destroyed.
    TaskHandle StartCoroutine(Task task);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Engine;
    friend class ObjectBuilder;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
};

}  // namespace engine

// Inside a component class: gives it its registered type name.
#define ORVANTA_COMPONENT(Type)                                 \
public:                                                         \
    static constexpr const char* kTypeName = #Type;             \
    const char* typeName() const override { return kTypeName; } \
                                                                \
private:
