#pragma once
// The game's window: an SDL window on the desktop, or one on SDL's offscreen driver when headless
// (tests, servers). It turns SDL's events into engine InputEvents and gives the renderer its size.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Types.h"
#include "engine/window/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Orvanta";
    bool headless = false;
    // 0 x 0: the portrait design size fitted to the screen (headless: the design size itself).
    Size size;
};

class Window {
public:
    // The design resolution the window keeps the proportions of.
    static constexpr Size kDesignSize{1080, 1920};

    // Null, with a log line, when SDL cannot make the window.
    static std::unique_ptr<Window> create(const WindowOptions& options = {});
    // The portrait design size scaled to fit a screen area, leaving room for the title bar.
    static Size initialSize(Size usableArea);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends the events that arrived since the last call.
    void pollEvents(std::vector<InputEvent>& out);
    // Sleeps until `deadline`, or until an event arrives if that is sooner (a headless window
    // has none: it sleeps on).
    void waitForEvents(std::chrono::steady_clock::time_point deadline);
    // Translates one SDL event; false when it means nothing to the game.
    bool translate(const SDL_Event& event, InputEvent& out);

    // The drawable size in pixels.
    Size size() const;
    bool headless() const { return headless_; }
    void setTitle(std::string_view title);
    // Whether typed text arrives as TextInput events (and, on phones, the keyboard shows).
    void setTextInput(bool active);

    // For the SDL backends only.
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window(SDL_Window* window, bool headless);
    int fingerFor(int64_t touchFinger);
    void releaseFinger(int64_t touchFinger);

    SDL_Window* window_ = nullptr;
    bool headless_ = false;
    // SDL's finger ids mapped to the small numbers the game sees (1..n, lowest free first).
    std::vector<std::pair<int64_t, int>> fingers_;
};

}  // namespace engine
