#pragma once
// Pointer, key and text input as components read it during a frame. Events arrive from the
// window (or from tests) at any time and wait in a queue; at the frame's `beforeUpdate` the
// queue is applied in order, so Update sees this frame's presses and the event system has
// already dispatched them to the UI.
//
// Pointers are fingers: the mouse is finger 0, touches are 1..n. The mouse button mirrors the
// primary pointer (the finger that went down while no other was down). Positions are screen
// pixels, origin top-left, y down.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/window/InputEvent.h"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up };

// One pointer event as the event system receives it.
struct PointerInput {
    PointerAction action = PointerAction::Move;
    int finger = 0;
    Vec2 position;
    bool pressed = false;  // the finger is down (for moves: dragging rather than hovering)
};

class Input {
public:
    enum class Key { Backspace, Return };

    explicit Input(Engine& engine);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Entry points for the window and for tests; applied at the next beforeUpdate.
    void injectPointerDown(int finger, Vec2 screenPixels);
    void injectPointerMove(int finger, Vec2 screenPixels);
    void injectPointerUp(int finger, Vec2 screenPixels);
    void injectBackKey();
    void injectText(std::string_view utf8);
    void injectKeyDown(Key key);
    // A window event: pointers, keys and text are queued as above and true returned; window
    // state (quit, focus, size) is the app's and gives false.
    bool handle(const InputEvent& event);

    // Off: while one finger is down every other finger is ignored.
    bool multiTouchEnabled = true;

    // Touches of this frame: fingers that are down, and those lifted this frame (phase Ended).
    int touchCount() const { return int(touches_.size()); }
    Touch GetTouch(int index) const;

    bool GetMouseButton(int button) const { return button == 0 && primary_.has_value(); }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    Vec2 mousePosition() const { return mousePosition_; }

    // True during the frame the back key (Escape on the desktop) was pressed.
    bool backKeyDown() const { return backKeyDown_; }
    bool GetKeyDown(Key key) const;
    // Text typed this frame, in order, with '\b' for Backspace and '\n' for Return.
    const std::string& inputString() const { return inputString_; }

    // Raised for every accepted pointer event while the frame's input is applied.
    Event<const PointerInput&> pointerEvent;

    // Applies the queued events; the engine calls it at beforeUpdate.
    void processFrame();

private:
    struct BackKey {};
    struct Text {
        std::string utf8;
    };
    using Queued = std::variant<PointerInput, BackKey, Text, Key>;

    void queuePointer(PointerAction action, int finger, Vec2 position);
    void beginFrame();
    void apply(const PointerInput& p);
    void apply(const BackKey&) { backKeyDown_ = true; }
    void apply(const Text& t) { inputString_ += t.utf8; }
    void apply(Key key);
    struct TouchState {
        Touch touch;
        Vec2 frameStart;  // where the finger was when the frame began
    };
    TouchState* findTouch(int finger);
    bool anyFingerDown() const;
    // Multi-touch off: decides whether this finger's event counts.
    bool accepts(const PointerInput& p);

    std::vector<Queued> queue_;
    std::vector<TouchState> touches_;
    std::optional<int> primary_;
    std::optional<int> soleFinger_;  // multi-touch off: the finger that counts
    Vec2 mousePosition_;
    bool mouseDown_ = false;
    bool mouseUp_ = false;
    bool backKeyDown_ = false;
    std::vector<Key> keysDown_;
    std::string inputString_;
    Subscription frameHook_;
};

}  // namespace engine
