#pragma once
// Sends pointer input to the UI. For every pointer event the topmost graphic under the
// pointer that takes raycasts is found, in the order the UI renderer draws (canvases by
// sortingOrder, then hierarchy order: later siblings and children draw above earlier ones), so
// an overlay blocks what lies under it. Masks clip what takes touches as they clip drawing.
// Handlers (engine/input/EventHandlers.h) are looked up from that graphic towards the root.
//
// One event system serves the engine (the active scene and the persistent objects); it reads
// the pointer events Input raises at the frame's beforeUpdate.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Engine;
class Graphic;

class EventSystem {
public:
    EventSystem(Engine& engine, Input& input);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Pixels a press must travel before it turns into a drag.
    float dragThreshold = 10;

    // Switched off, it drops pointer events and forgets pressed pointers (no click follows), as a
    // scene's own dispatcher does when deactivated. Each scene comes with its own, so activating a
    // scene switches it on again.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Every enabled graphic on an active object under a canvas, bottom first.
    std::vector<Graphic*> graphicsInDrawOrder() const;
    // Graphics that take the touch at a screen point, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint) const;
    // The object of the topmost one, or null.
    GameObject* raycast(Vec2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the current object (IDeselectHandler) and selects this one (ISelectHandler).
    void SetSelectedGameObject(GameObject* object);

    // The state of a pointer the system has seen (a lifted touch is forgotten), or null.
    const PointerEventData* pointerData(int pointerId) const;

    // Handles one pointer event now; Input calls it through its pointerEvent.
    void handle(const PointerInput& input);

    // The first object from `from` up to the root with an enabled handler of this kind.
    template <class H>
    static GameObject* GetEventHandler(GameObject* from) {
        for (GameObject* o = from; o; o = o->parent())
            if (hasHandler<H>(*o)) return o;
        return nullptr;
    }
    // Calls `call(handler)` on every enabled handler of this kind on `target`.
    template <class H, class Call>
    static bool Execute(GameObject* target, Call&& call) {
        if (!target) return false;
        std::vector<std::pair<Handle<Component>, H*>> handlers;
        for (auto& c : target->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) handlers.emplace_back(c.get(), h);
        for (auto& [component, handler] : handlers)
            if (component && component->isActiveAndEnabled()) callSafely(*component, [&, h = handler] { call(*h); });
        return !handlers.empty();
    }
    // Execute on the first object up from `from` that has the handler; returns that object.
    template <class H, class Call>
    static GameObject* ExecuteHierarchy(GameObject* from, Call&& call) {
        GameObject* target = GetEventHandler<H>(from);
        Execute<H>(target, std::forward<Call>(call));
        return target;
    }

private:
    struct Pointer {
        PointerEventData data;
        Handle<GameObject> clickTarget;            // the click handler under the press
        std::vector<Handle<GameObject>> hovered;  // entered objects, leaf first
    };

    template <class H>
    static bool hasHandler(const GameObject& o) {
        for (auto& c : o.components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }
    // A throwing handler is logged; the event goes on to the next one.
    static void callSafely(Component& handler, const std::function<void()>& call);

    bool takesRaycast(const Graphic& graphic, Vec2 screenPoint) const;
    // The object under the pointer is in pointer.data.pointerCurrentRaycast.
    void dispatch(const PointerInput& input);
    void press(Pointer& pointer);
    void release(Pointer& pointer);
    void drag(Pointer& pointer);
    // Sends exit to the objects no longer under the pointer and enter to the new ones.
    void setEnter(Pointer& pointer, GameObject* target);

    Engine& engine_;
    std::map<int, Pointer> pointers_;
    Handle<GameObject> selected_;
    bool enabled_ = true;
    // Input switched off by a handler while an event is under way: its pointer goes afterwards.
    int handling_ = 0;
    bool clearPending_ = false;
    Subscription inputHook_;
};

}  // namespace engine
