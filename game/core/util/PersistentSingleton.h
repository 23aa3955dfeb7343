#pragma once
// Base of components that exist once and survive scene loads (the ad facade, the analytics
// senders). Instance finds the one in the loaded scenes or creates it; a second one made later
// destroys itself. Once the registered one is destroyed (at quit), Instance gives null instead of
// building a new one during shutdown.
//
//   class AD : public quelt::utils::PersistentSingleton<AD> { ORVANTA_COMPONENT(AD) ... };
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/Scene.h"
#include "game/core/state/GameContext.h"

namespace quelt::utils {

namespace singleton_log {
void quitting(std::string_view typeName);
void duplicates();
void destroyed(std::string_view typeName);
}  // namespace singleton_log

template <class T>
class PersistentSingleton : public engine::Component {
public:
    static T* Instance();

    void Awake() final;
    void OnDestroy() final;

protected:
    virtual void Init() {}
    virtual void OnDestroyFunc() {}

private:
    static std::vector<T*> findLoaded();

    static inline engine::Handle<T> instance;
    static inline std::recursive_mutex lock;  // Init may ask for Instance
    static inline bool applicationIsQuitting = false;
};

template <class T>
T* PersistentSingleton<T>::Instance() {
    if (applicationIsQuitting) {
        singleton_log::quitting(T::kTypeName);
        return nullptr;
    }
    std::lock_guard guard(lock);
    if (!instance) {
        auto loaded = findLoaded();
        if (loaded.size() > 1) singleton_log::duplicates();
        if (!loaded.empty()) {
            instance = loaded.front();
        } else {
            auto& engine = GameContext::engine();
            engine::GameObject* object = engine.createObject("(singleton) " + std::string(T::kTypeName));
            T* created = object->AddComponent<T>();
            engine.DontDestroyOnLoad(object);
            instance = created;
        }
    }
    return instance.get();
}

template <class T>
void PersistentSingleton<T>::Awake() {
    {
        std::lock_guard guard(lock);
        if (instance && instance.get() != this) {
            engine::Destroy(&gameObject());
        } else if (!instance) {
            instance = static_cast<T*>(this);
            Init();
        }
    }
    engine().DontDestroyOnLoad(&gameObject());
}

template <class T>
void PersistentSingleton<T>::OnDestroy() {
    OnDestroyFunc();
    singleton_log::destroyed(T::kTypeName);
    if (instance.get() == this) applicationIsQuitting = true;
}

template <class T>
std::vector<T*> PersistentSingleton<T>::findLoaded() {
    auto& scenes = GameContext::engine().scenes();
    std::vector<T*> found;
    for (engine::Scene* scene : {scenes.activeScene(), &scenes.persistentScene()}) {
        if (!scene) continue;
        for (auto& root : scene->roots())
            for (T* t : root->template GetComponentsInChildren<T>()) found.push_back(t);
    }
    return found;
}

}  // namespace quelt::utils
