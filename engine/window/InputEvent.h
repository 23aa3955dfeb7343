#pragma once
// Input and window events in the engine's own terms, so nothing above the window sees SDL.
#include <string>

#include "engine/render/Types.h"

namespace engine {

enum class InputEventKind {
    PointerDown,
    PointerMove,  // the mouse reports moves with or without a button held
    PointerUp,
    BackKey,  // Escape, or the phone's back button
    TextInput,
    KeyDown,
    Quit,
    FocusLost,
    FocusGained,
    Minimized,
    Restored,
    Resized,
    Exposed,  // uncovered: the picture has to be shown again
};

enum class InputKey { Unknown, Backspace, Return };

struct InputEvent {
    InputEventKind kind = InputEventKind::Quit;
    int finger = 0;      // pointer events: the mouse is 0, touches are 1..n
    PointF position;     // pointer events: window pixels
    std::string text;    // TextInput: UTF-8
    InputKey key = InputKey::Unknown;  // KeyDown
    Size size;           // Resized: the new window size in pixels
};

}  // namespace engine
