/*
 * Buffers incoming pointer, key and text events, then replays them once per frame into the state
 * that components poll. Each replay first resets what lasts a single frame, while held fingers,
 * the primary finger and the mouse position carry over. A pointer event passes the multi-touch
 * filter, updates its finger's touch and the mouse mirror, and only then is raised to subscribers,
 * so a handler reads state that already includes it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Input";

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Control characters have their own meaning in inputString ('\b', '\n'); typed text never does.
std::string withoutControlCharacters(std::string_view utf8) {
    // The cast to unsigned keeps UTF-8 bytes of 0x80 and above, which would be negative and
    // dropped where char is signed.
    std::string out;
    for (char ch : utf8)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) out += ch;
    return out;
}
}  // namespace

Input::Input(Engine& engine) : frameHook_(engine.beforeUpdate, [this] { processFrame(); }) {}

void Input::queuePointer(PointerAction action, int finger, Vec2 position) {
    if (!finite(position)) {
        Log::warning(kTag, "pointer event with a position that is not a number; dropped");
        return;
    }
    queue_.emplace_back(PointerInput{action, finger, position, false});
}

void Input::injectPointerDown(int finger, Vec2 p) { queuePointer(PointerAction::Down, finger, p); }
void Input::injectPointerMove(int finger, Vec2 p) { queuePointer(PointerAction::Move, finger, p); }
void Input::injectPointerUp(int finger, Vec2 p) { queuePointer(PointerAction::Up, finger, p); }
void Input::injectBackKey() { queue_.emplace_back(BackKey{}); }
void Input::injectKeyDown(Key key) { queue_.emplace_back(key); }

void Input::injectText(std::string_view utf8) {
    std::string text = withoutControlCharacters(utf8);
    if (!text.empty()) queue_.emplace_back(Text{std::move(text)});
}

bool Input::handle(const InputEvent& e) {
    Vec2 at{e.position.x, e.position.y};
    switch (e.kind) {
    case InputEventKind::PointerDown:
        injectPointerDown(e.finger, at);
        return true;
    case InputEventKind::PointerMove:
        injectPointerMove(e.finger, at);
        return true;
    case InputEventKind::PointerUp:
        injectPointerUp(e.finger, at);
        return true;
    case InputEventKind::BackKey:
        injectBackKey();
        return true;
    case InputEventKind::TextInput:
        injectText(e.text);
        return true;
    case InputEventKind::KeyDown:
        if (e.key == InputKey::Backspace) injectKeyDown(Key::Backspace);
        if (e.key == InputKey::Return) injectKeyDown(Key::Return);
        return true;
    default:
        return false;
    }
}

Touch Input::GetTouch(int index) const {
    // Out of range gives a default Touch, finger 0 in phase Began, which looks like a real press;
    // callers check touchCount first.
    if (index < 0 || index >= touchCount()) return {};
    return touches_[size_t(index)].touch;
}

bool Input::GetKeyDown(Key key) const { return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end(); }

void Input::processFrame() {
    beginFrame();
    // Handlers run during the loop below; anything they inject lands in the emptied queue and
    // waits for the next frame instead of disturbing this iteration.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& e : events) std::visit([this](auto& v) { apply(v); }, e);
    // Several moves in one frame add up: from x 10 via 14 to 20 gives a delta of 10. Handlers
    // called during the replay don't see this value yet.
    for (auto& t : touches_) t.touch.deltaPosition = t.touch.position - t.frameStart;
}

void Input::beginFrame() {
    // A lifted touch stays for the rest of its frame, so a tap that starts and ends within one
    // frame can still be polled.
    std::erase_if(touches_, [](const TouchState& t) { return t.touch.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.touch.phase = TouchPhase::Stationary;
        t.frameStart = t.touch.position;
    }
    mouseDown_ = mouseUp_ = backKeyDown_ = false;
    keysDown_.clear();
    inputString_.clear();
}

Input::TouchState* Input::findTouch(int finger) {
    for (auto& t : touches_)
        if (t.touch.fingerId == finger) return &t;
    return nullptr;
}

bool Input::anyFingerDown() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const TouchState& t) { return t.touch.phase != TouchPhase::Ended; });
}

bool Input::accepts(const PointerInput& p) {
    if (multiTouchEnabled) {
        soleFinger_.reset();
        return true;
    }
    // With finger 1 down, a Down of finger 2 leaves the choice at 1 and is rejected below.
    if (p.action == PointerAction::Down && !anyFingerDown()) soleFinger_ = p.finger;
    if (soleFinger_) return *soleFinger_ == p.finger;
    return p.action != PointerAction::Down;  // fingers down before the switch may still finish
}

void Input::apply(const PointerInput& event) {
    if (!accepts(event)) return;
    PointerInput p = event;
    TouchState* touch = findTouch(p.finger);
    bool down = touch && touch->touch.phase != TouchPhase::Ended;
    switch (p.action) {
    case PointerAction::Down:
        // A second Down without an Up first ends the old press where the finger last was, so
        // subscribers get an Up between the two.
        if (down) apply(PointerInput{PointerAction::Up, p.finger, touch->touch.position, true});
        if (!anyFingerDown()) primary_ = p.finger;
        touch = findTouch(p.finger);
        // A finger lifted earlier this frame reuses its entry, so it is never listed twice.
        if (!touch) touch = &touches_.emplace_back(TouchState{{p.finger, p.position, {}, TouchPhase::Began}, p.position});
        touch->touch.phase = TouchPhase::Began;
        touch->touch.position = p.position;
        if (primary_ == p.finger) mouseDown_ = true;
        p.pressed = true;
        break;
    case PointerAction::Move:
        if (!down && p.finger != 0) return;  // a lifted touch has nothing to hover with
        if (down) {
            touch->touch.position = p.position;
            // A touch that began this frame stays Began even if it also moved.
            if (touch->touch.phase == TouchPhase::Stationary) touch->touch.phase = TouchPhase::Moved;
        }
        p.pressed = down;
        break;
    case PointerAction::Up:
        if (!down) return;
        touch->touch.position = p.position;
        touch->touch.phase = TouchPhase::Ended;
        if (primary_ == p.finger) {
            mouseUp_ = true;
            primary_.reset();
        }
        if (soleFinger_ == p.finger) soleFinger_.reset();
        p.pressed = false;
        break;
    }
    // The primary finger's own Up has just cleared primary_, so the second half lets its final
    // position through. A secondary finger lifted while the primary is held changes nothing here.
    if (primary_ == p.finger || (!primary_ && (p.finger == 0 || p.action == PointerAction::Up)))
        mousePosition_ = p.position;
    pointerEvent.raise(p);
}

void Input::apply(Key key) {
    keysDown_.push_back(key);
    // Keys and text share one string, so "ab", Backspace, "c" reads "ab\bc".
    inputString_ += key == Key::Backspace ? '\b' : '\n';
}

}  // namespace engine
