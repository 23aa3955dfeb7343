#pragma once
// Lifetime tracking for anything that can be destroyed. An object owns a shared ObjectLife;
// a Handle keeps a reference to that life, not to the object, and reads as null once the
// object is gone. Tasks and tweens use the same life to stop with their owner or target.
#include <memory>

namespace engine {

struct ObjectLife {
    bool alive = true;
};
using LifeRef = std::shared_ptr<ObjectLife>;
using WeakLife = std::weak_ptr<ObjectLife>;

// Base of every destroyable thing: gives out its life so others can tell when it is gone.
class Lifetime {
public:
    Lifetime() : life_(std::make_shared<ObjectLife>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { life_->alive = false; }

    const LifeRef& life() const { return life_; }
    bool alive() const { return life_->alive; }

protected:
    // Marks the object dead before its memory goes, e.g. when destruction is requested.
    void markDead() { life_->alive = false; }

private:
    LifeRef life_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), life_(object ? object->life() : LifeRef{}) {}
    template <class U>
    Handle(const Handle<U>& other) : object_(other.get()), life_(other.get() ? other.get()->life() : LifeRef{}) {}

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }

private:
    T* object_ = nullptr;
    LifeRef life_;
};

}  // namespace engine
