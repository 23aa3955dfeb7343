/*
 * Owns one SDL window and turns SDL's event queue into InputEvents. Window::create starts the
 * video subsystem, picks a size and opens the window; the destructor undoes this in reverse. A
 * loop can block in waitForEvents, which leaves the event queued, and then drain the queue with
 * pollEvents, which passes each event through translate. Between calls, fingers_ remembers which
 * small number each touching finger was given.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Window";
// Share of the usable screen height the window takes; the rest is for its title bar.
constexpr double kScreenShare = 0.94;

bool initVideo(bool headless) {
    // Override priority makes the hint win over an SDL_VIDEODRIVER environment variable. It is
    // reset once the driver has been chosen, so that a later start of video in this process is not
    // forced offscreen.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Touches arrive as touches; SDL's copies of them as mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!ok) Log::error(kTag, std::string("cannot start SDL video: ") + SDL_GetError());
    return ok;
}

Size usableScreenArea() {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return Window::kDesignSize;
    return {r.w, r.h};
}

// Keys without a value here are dropped by translate; typed characters arrive as TextInput
// instead. The keypad's Enter counts as Return.
std::optional<InputKey> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return InputKey::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return InputKey::Return;
        default:
            return std::nullopt;
    }
}

std::optional<InputEventKind> windowEventKind(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return InputEventKind::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return InputEventKind::FocusGained;
        case SDL_WINDOWEVENT_MINIMIZED:
            return InputEventKind::Minimized;
        case SDL_WINDOWEVENT_RESTORED:
            return InputEventKind::Restored;
        // SDL sends SIZE_CHANGED for every change of size, whether by the user or by a call, and
        // adds RESIZED only for outside changes. Handling both would report those twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return InputEventKind::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
            return InputEventKind::Exposed;
        default:
            return std::nullopt;
    }
}

}  // namespace

Size Window::initialSize(Size usable) {
    // The tighter side decides, which keeps the design's proportions. Were the design 1000 by 2000
    // and the usable area 1920 by 1000, the scales would be 0.47 and about 1.8, giving a window of
    // 470 by 940.
    double scale = std::min(usable.height * kScreenShare / kDesignSize.height,
                            usable.width * kScreenShare / kDesignSize.width);
    // Keeps a tiny usable area from rounding the window down to nothing.
    scale = std::max(scale, 0.1);
    return {int(std::lround(kDesignSize.width * scale)), int(std::lround(kDesignSize.height * scale))};
}

std::unique_ptr<Window> Window::create(const WindowOptions& options) {
    if (!initVideo(options.headless)) return nullptr;
    Size size = options.size;
    // One missing dimension discards the other as well. A headless window takes the design size
    // without asking for a display's bounds.
    if (size.width <= 0 || size.height <= 0)
        size = options.headless ? kDesignSize : initialSize(usableScreenArea());
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) {
        Log::error(kTag, std::string("cannot create the window: ") + SDL_GetError());
        // No Window exists yet whose destructor would balance the successful initVideo.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, options.headless));
}

Window::Window(SDL_Window* window, bool headless) : window_(window), headless_(headless) {}

// The window has to go before the subsystem it belongs to. SDL counts the starts of a subsystem,
// so quitting here leaves video running for other users.
Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::setTitle(std::string_view title) {
    // Copied because a string_view need not end in the null that SDL expects.
    SDL_SetWindowTitle(window_, std::string(title).c_str());
}

void Window::setTextInput(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Appends to `out` without clearing it. Reusing `translated` after the move is fine, because
// translate resets it first.
void Window::pollEvents(std::vector<InputEvent>& out) {
    SDL_Event event;
    InputEvent translated;
    while (SDL_PollEvent(&event)) {
        if (translate(event, translated)) out.push_back(std::move(translated));
    }
}

// Returns at the deadline or as soon as an event is waiting. A headless window sleeps until the
// deadline whatever is queued, and a deadline already past returns at once.
void Window::waitForEvents(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    for (;;) {
        const auto left = deadline - steady_clock::now();
        const auto wholeMilliseconds = duration_cast<milliseconds>(left).count();
        // SDL waits in whole milliseconds; the rest of the time is slept.
        if (headless_ || wholeMilliseconds < 1) {
            std::this_thread::sleep_until(deadline);
            return;
        }
        // The null pointer leaves the event in the queue for pollEvents. The cap of 1000 keeps a
        // far deadline within an int; with 2500 ms left the loop waits about 1000, 1000 and 500,
        // working out the remainder anew each time.
        if (SDL_WaitEventTimeout(nullptr, int(std::min<long long>(wholeMilliseconds, 1000))) == 1) return;
    }
}

// SDL's finger ids can be any value, so each new one gets the lowest free number from 1 up, 0
// being the mouse. If fingers 1 and 2 are down and the first lifts, the next touch becomes 1 while
// the other stays 2.
int Window::fingerFor(int64_t touchFinger) {
    for (const auto& [id, number] : fingers_) {
        if (id == touchFinger) return number;
    }
    int number = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == number; }))
        ++number;
    fingers_.emplace_back(touchFinger, number);
    return number;
}

void Window::releaseFinger(int64_t touchFinger) {
    std::erase_if(fingers_, [&](const auto& f) { return f.first == touchFinger; });
}

// On false `out` may be partly filled and must be ignored, as with a repeated back key.
bool Window::translate(const SDL_Event& event, InputEvent& out) {
    out = InputEvent{};
    Size window = size();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from touches are dropped here too, since the finger
            // events already report them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            out.kind =
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::PointerDown : InputEventKind::PointerUp;
            out.position = {float(event.button.x), float(event.button.y)};
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.kind = InputEventKind::PointerMove;
            out.position = {float(event.motion.x), float(event.motion.y)};
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            out.kind = event.type == SDL_FINGERDOWN ? InputEventKind::PointerDown
                       : event.type == SDL_FINGERUP ? InputEventKind::PointerUp
                                                    : InputEventKind::PointerMove;
            out.finger = fingerFor(event.tfinger.fingerId);
            // Released only after the number was read, so PointerUp carries the same finger as its
            // PointerDown.
            if (event.type == SDL_FINGERUP) releaseFinger(event.tfinger.fingerId);
            // SDL gives touch positions as a share of the window: 0.5 across 800 pixels is 400.
            out.position = {event.tfinger.x * float(window.width), event.tfinger.y * float(window.height)};
            return true;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                out.kind = InputEventKind::BackKey;
                // Holding the key down counts as one press. The keys below let repeats through, so
                // a held Backspace goes on reporting.
                return !event.key.repeat;
            }
            if (auto key = keyOf(event.key.keysym.sym)) {
                out.kind = InputEventKind::KeyDown;
                out.key = *key;
                return true;
            }
            return false;
        case SDL_TEXTINPUT:
            out.kind = InputEventKind::TextInput;
            out.text = event.text.text;
            return true;
        case SDL_QUIT:
            out.kind = InputEventKind::Quit;
            return true;
        case SDL_WINDOWEVENT:
            if (auto kind = windowEventKind(event.window.event)) {
                out.kind = *kind;
                if (*kind == InputEventKind::Resized) out.size = {event.window.data1, event.window.data2};
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace engine
