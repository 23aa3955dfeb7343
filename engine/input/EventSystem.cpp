/*
 * Turns raw pointer input into handler calls on scene objects. handle() passes each input to
 * dispatch(), which updates that finger's record, looks up the topmost graphic under it and goes
 * on to press(), drag() or release(), while setEnter() keeps track of hovering. The records last
 * between events, so a release can be matched with its press. They refer to objects through
 * handles, because a handler may destroy objects in the middle of an event. The used flag is reset
 * before each round of handler calls.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "EventSystem";

// The canvas a graphic is drawn with: nested canvases draw inside the outermost enabled one,
// so its order decides (as the UI renderer draws them).
const Canvas* drawingCanvas(const GameObject& object) {
    // The walk does not stop at the first match: each enabled canvas further up replaces the one
    // found, which leaves the outermost.
    const Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

bool contains(const std::vector<Handle<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](auto& h) { return h.get() == object; });
}
}  // namespace

EventSystem::EventSystem(Engine& engine, Input& input)
    : engine_(engine), inputHook_(input.pointerEvent, [this](const PointerInput& p) { handle(p); }) {}

// An exception is logged and goes no further, so the caller carries on. The handler must still
// exist after it throws, as its type and object name are read for the message.
void EventSystem::callSafely(Component& handler, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::error(kTag, std::string("a handler of ") + handler.typeName() + " on '" + handler.gameObject().name() +
                             "' threw: " + e.what());
    } catch (...) {
        Log::error(kTag, std::string("a handler of ") + handler.typeName() + " on '" + handler.gameObject().name() +
                             "' threw");
    }
}

std::vector<Graphic*> EventSystem::graphicsInDrawOrder() const {
    struct Entry {
        int order;
        Graphic* graphic;
    };
    std::vector<Entry> entries;
    std::vector<Scene*> scenes;
    if (Scene* active = engine_.scenes().activeScene()) scenes.push_back(active);
    scenes.push_back(&engine_.scenes().persistentScene());
    for (Scene* scene : scenes)
        for (auto& root : scene->roots())
            for (Graphic* g : root->GetComponentsInChildren<Graphic>()) {
                const Canvas* canvas = drawingCanvas(g->gameObject());
                // Without an enabled canvas above it a graphic is not drawn, so it cannot be hit
                // either.
                if (canvas && g->isActiveAndEnabled()) entries.push_back({canvas->sortingOrder, g});
            }
    // Stable, so graphics with equal order stay as collected: active scene first, persistent scene
    // after it and therefore on top. Orders 0, 1, 0 for a, b, c give a, c, b, and a raycast
    // reading from the back tries b first.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.graphic);
    return out;
}

bool EventSystem::takesRaycast(const Graphic& g, Vec2 screenPoint) const {
    // A graphic that fails any of the three tests lets the pointer through to what lies behind it.
    return g.raycastTarget && CanvasGroup::effectOn(g.gameObject()).blocksRaycasts && g.raycast(screenPoint);
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<Graphic*> hits;
    auto all = graphicsInDrawOrder();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (takesRaycast(**it, screenPoint)) hits.push_back(*it);
    return hits;
}

GameObject* EventSystem::raycast(Vec2 screenPoint) const {
    auto all = graphicsInDrawOrder();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (takesRaycast(**it, screenPoint)) return &(*it)->gameObject();
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // Changed before the handlers run: they see the new selection, and one that selects the same
    // object again returns at once instead of recursing.
    selected_ = Handle<GameObject>(object);
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// The pointer returned is good only until the record goes, when a finger lifts or input is
// switched off.
const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

// Switching off drops the records without sending up, exit or end-drag events. While an event is
// being handled the clearing waits, because press(), drag() and release() hold references into the
// records; switching on again before then calls it off.
void EventSystem::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) clearPending_ = false;
    else if (handling_ > 0) clearPending_ = true;
    else pointers_.clear();
}

void EventSystem::handle(const PointerInput& input) {
    if (!enabled_) return;
    // A count, not a flag: if a handler causes further input, only the outermost call may clear.
    ++handling_;
    dispatch(input);
    if (--handling_ == 0 && clearPending_) {
        clearPending_ = false;
        pointers_.clear();
    }
}

void EventSystem::dispatch(const PointerInput& input) {
    auto [it, fresh] = pointers_.try_emplace(input.finger);
    Pointer& pointer = it->second;
    PointerEventData& d = pointer.data;
    d.pointerId = input.finger;
    // A new record or a press has no earlier position to compare with, so a finger landing far
    // away causes no jump.
    d.delta = fresh || input.action == PointerAction::Down ? Vec2{} : input.position - d.position;
    d.position = input.position;
    // Held as a handle: handlers run in between and may take the object away.
    d.pointerCurrentRaycast = Handle<GameObject>(raycast(input.position));
    switch (input.action) {
    case PointerAction::Down:
        press(pointer);
        break;
    case PointerAction::Move:
        setEnter(pointer, d.pointerCurrentRaycast.get());
        if (d.pressed) drag(pointer);
        break;
    case PointerAction::Up:
        release(pointer);
        if (!enabled_) break;  // a click switched input off
        // A lifted finger no longer points anywhere; the mouse still hovers.
        if (input.finger == 0) {
            setEnter(pointer, d.pointerCurrentRaycast.get());
        } else {
            setEnter(pointer, nullptr);
            // Must stay the last step: pointer and d refer into the record erased here.
            pointers_.erase(input.finger);
        }
        break;
    }
}

void EventSystem::press(Pointer& pointer) {
    PointerEventData& d = pointer.data;
    // A second down without an up first ends the earlier press, so its handlers still get their up
    // and end-drag.
    if (d.pressed) release(pointer);
    d.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.pressPosition = d.position;
    // Looks the handle up anew at each use, as any handler called in between may have destroyed
    // the object.
    auto hit = [&d] { return d.pointerCurrentRaycast.get(); };

    if (GetEventHandler<ISelectHandler>(hit()) != selected_.get()) SetSelectedGameObject(nullptr);
    setEnter(pointer, hit());

    d.used = false;
    d.rawPointerPress = Handle<GameObject>(hit());
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit(), [&d](auto& h) { h.OnPointerDown(d); });
    pointer.clickTarget = Handle<GameObject>(GetEventHandler<IPointerClickHandler>(hit()));
    // If nothing took the down, the click target stands in as the pressed object and receives the
    // up.
    d.pointerPress = Handle<GameObject>(pressed ? pressed : pointer.clickTarget.get());
    d.pointerDrag = Handle<GameObject>(GetEventHandler<IDragHandler>(hit()));
    // Set before the call below so that a handler can switch the threshold off for this press.
    d.useDragThreshold = true;
    d.used = false;
    Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), [&d](auto& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::drag(Pointer& pointer) {
    PointerEventData& d = pointer.data;
    GameObject* target = d.pointerDrag.get();
    if (!target) return;
    // Measured from the press position, not from the last move, so slow movement adds up; reaching
    // the threshold exactly is enough.
    if (!d.dragging && (!d.useDragThreshold || distance(d.pressPosition, d.position) >= dragThreshold)) {
        d.used = false;
        Execute<IBeginDragHandler>(target, [&d](auto& h) { h.OnBeginDrag(d); });
        // Set after OnBeginDrag, which therefore still sees false. The same move then goes on to
        // deliver the first OnDrag.
        d.dragging = true;
    }
    if (!d.dragging) return;
    // Another object took the drag over: the press is released without a click.
    if (d.pointerPress.get() != target) {
        d.used = false;
        Execute<IPointerUpHandler>(d.pointerPress.get(), [&d](auto& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        // Emptied so that release() does not send the old object a second up.
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    d.used = false;
    Execute<IDragHandler>(target, [&d](auto& h) { h.OnDrag(d); });
}

void EventSystem::release(Pointer& pointer) {
    PointerEventData& d = pointer.data;
    if (!d.pressed) return;
    d.used = false;
    Execute<IPointerUpHandler>(d.pointerPress.get(), [&d](auto& h) { h.OnPointerUp(d); });
    // Looked up again at the release position: pressing a button's label and lifting over its icon
    // both lead to the button, so it is a click.
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get());
    if (d.eligibleForClick && clickTarget && clickTarget == pointer.clickTarget.get()) {
        d.used = false;
        Execute<IPointerClickHandler>(clickTarget, [&d](auto& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        d.used = false;
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&d](auto& h) { h.OnEndDrag(d); });
    }
    // Reset only after the handlers, which can still read the press and drag state.
    d.pressed = false;
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
    pointer.clickTarget.reset();
}

void EventSystem::setEnter(Pointer& pointer, GameObject* target) {
    PointerEventData& d = pointer.data;
    // A null target does not return early: pointerEnter also reads null once the entered object is
    // destroyed, while its ancestors may still be waiting for their exit.
    if (target && d.pointerEnter.get() == target) return;
    std::vector<Handle<GameObject>> chain;
    for (GameObject* o = target; o; o = o->parent()) chain.emplace_back(o);

    // The new state is in place before any handler runs, and the loops use local lists, so a
    // nested call cannot disturb them. Moving from A to B under the same panel exits A and enters
    // B; the panel is in both lists and hears nothing.
    auto old = std::move(pointer.hovered);
    pointer.hovered = chain;
    d.pointerEnter = Handle<GameObject>(target);
    for (auto& h : old)
        if (GameObject* o = h.get(); o && !contains(chain, o)) {
            d.used = false;
            Execute<IPointerExitHandler>(o, [&d](auto& handler) { handler.OnPointerExit(d); });
        }
    for (auto& h : chain)
        if (GameObject* o = h.get(); o && !contains(old, o)) {
            d.used = false;
            Execute<IPointerEnterHandler>(o, [&d](auto& handler) { handler.OnPointerEnter(d); });
        }
}

}  // namespace engine
