#pragma once
// Shows finished software frames in a desktop window: the changed parts of each frame are copied
// into the window's own surface (X11 shared memory on a desktop without a GPU) and only those
// parts are sent to the screen. No renderer and no texture: a second copy of the frame would be
// several megabytes for nothing. Headless windows need none.
#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/Types.h"
#include "engine/render/soft/SoftCanvas.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

class Window;

class SoftPresenter {
public:
    // Null, with a log line, when SDL cannot draw into the window.
    static std::unique_ptr<SoftPresenter> create(Window& window);
    SoftPresenter(const SoftPresenter&) = delete;
    SoftPresenter& operator=(const SoftPresenter&) = delete;

    // `pixels` holds size.width * size.height RGBA pixels, of which those in `changed` are new.
    void present(const uint32_t* pixels, Size size, std::span<const PixelBox> changed);

private:
    explicit SoftPresenter(SDL_Window* window) : window_(window) {}

    SDL_Window* window_ = nullptr;
    // The surface and size the last frame went to: SDL makes a new surface when the window is
    // resized, and a new one holds none of the old picture.
    SDL_Surface* shownSurface_ = nullptr;
    Size shownSize_;
    bool failed_ = false;  // a failure is logged once, not every frame
};

}  // namespace engine
