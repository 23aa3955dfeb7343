/*
 * Tells whether an object clips its children and whether a screen point falls outside a clipping
 * ancestor, by testing the point in each such ancestor's local space.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
template <class T>
bool enabledOn(const GameObject& object) {
    auto* c = object.GetComponent<T>();
    return c && c->enabled();
}
}  // namespace

bool clipsChildren(const GameObject& object) { return enabledOn<Mask>(object) || enabledOn<RectMask2D>(object); }

bool Mask::hides(const GameObject& object, Vec2 screenPoint) {
    // Starts at the parent, so a mask on the object itself does not hide it.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (!clipsChildren(*o)) continue;
        auto* canvas = o->GetComponentInParent<Canvas>();
        if (!canvas) return false;
        const RectTransform& t = o->rectTransform();
        if (!t.rect().contains(t.worldToLocal().apply(canvas->screenToCanvas(screenPoint)))) return true;
    }
    return false;
}

}  // namespace engine
