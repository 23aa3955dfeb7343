#pragma once
// What the event system knows about one pointer, handed to the handlers it calls.
// Positions are screen pixels (origin top-left, y down).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class PointerEventData {
public:
    int pointerId = 0;  // the finger: the mouse is 0
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the previous event of this pointer

    Handle<GameObject> pointerEnter;          // the object under the pointer, as last entered
    Handle<GameObject> pointerPress;          // the object that took the press
    Handle<GameObject> rawPointerPress;       // the graphic hit by the press
    Handle<GameObject> pointerDrag;           // the object receiving drag events
    Handle<GameObject> pointerCurrentRaycast; // the graphic under the pointer now
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler told of a potential drag may clear it to drag from the first move.
    bool useDragThreshold = true;
    bool pressed = false;

    // A handler that consumed the event says so; the flag is cleared before every event.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
