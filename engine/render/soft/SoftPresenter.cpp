#include "engine/render/soft/SoftPresenter.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/window/Window.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Renderer";
}

std::unique_ptr<SoftPresenter> SoftPresenter::create(Window& window) {
    // The frame is ready in memory: SDL copies it straight into the window (X11 shared memory).
    // A window surface made through a GPU context would load the GL driver for one copy a frame,
    // and on a CPU-only GL cost more. The hint stays: SDL reads it again when the window's size
    // changes.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window.sdlWindow())) {
        Log::error(kTag, std::string("cannot show frames in the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SoftPresenter>(new SoftPresenter(window.sdlWindow()));
}

void SoftPresenter::present(const uint32_t* pixels, Size size, PixelBox changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    SDL_Surface* frame =
        surface ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), size.width, size.height,
                                                     32, size.width * 4, SDL_PIXELFORMAT_RGBA32)
                : nullptr;
    if (!frame) {
        if (!failed_) Log::error(kTag, std::string("cannot show a frame in the window: ") + SDL_GetError());
        failed_ = true;
        return;
    }
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    const Size window{surface->w, surface->h};
    // The window keeps what was shown, so a frame at the window's own size shows only what
    // changed; any other (a new surface, a window being resized) is stretched over it whole.
    if (surface != shownSurface_ || window != shownSize_ || window != size)
        changed = {0, 0, size.width, size.height};
    shownSurface_ = surface;
    shownSize_ = window;
    int status = 0;
    if (!changed.empty()) {
        SDL_Rect area{changed.left, changed.top, changed.width(), changed.height()};
        if (window == size) {
            SDL_Rect to = area;
            status = SDL_BlitSurface(frame, &area, surface, &to);
            if (status == 0) status = SDL_UpdateWindowSurfaceRects(window_, &area, 1);
        } else {
            status = SDL_BlitScaled(frame, nullptr, surface, nullptr);
            if (status == 0) status = SDL_UpdateWindowSurface(window_);
        }
    }
    SDL_FreeSurface(frame);
    if (status != 0 && !failed_) {
        Log::error(kTag, std::string("cannot show a frame in the window: ") + SDL_GetError());
        failed_ = true;
    }
}

}  // namespace engine
