#include "engine/render/soft/SoftPresenter.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/window/Window.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Renderer";

// Copies `area` of an RGBA frame into a surface of 32-bit pixels with blue in the lowest byte
// (what X11 windows use), swapping red and blue. SDL's general converter goes a pixel at a time
// through its format tables.
void copySwappingRedAndBlue(const uint32_t* frame, int frameWidth, SDL_Surface& surface, SDL_Rect area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const uint32_t* in = frame + size_t(y) * size_t(frameWidth) + size_t(area.x);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                                size_t(y) * size_t(surface.pitch)) +
                    area.x;
        for (int x = 0; x < area.w; ++x) {
            uint32_t p = in[x];
            out[x] = (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
        }
    }
}

bool blueInTheLowestByte(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888 ||
           surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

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

void SoftPresenter::present(const uint32_t* pixels, Size size, std::span<const PixelBox> changed) {
    auto failed = [this] {
        if (!failed_) Log::error(kTag, std::string("cannot show a frame in the window: ") + SDL_GetError());
        failed_ = true;
    };
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return failed();
    const Size window{surface->w, surface->h};
    // The window keeps what was shown, so a frame at the window's own size shows only what
    // changed; any other (a new surface, a window being resized) is stretched over it whole.
    const bool whole = surface != shownSurface_ || window != shownSize_ || window != size;
    shownSurface_ = surface;
    shownSize_ = window;
    const PixelBox all{0, 0, size.width, size.height};
    if (whole) changed = std::span(&all, 1);
    // Only SDL's own copies need the frame as a surface of its own.
    const bool swapped = window == size && blueInTheLowestByte(*surface) && !SDL_MUSTLOCK(surface);
    SDL_Surface* frame = nullptr;
    if (!swapped) {
        frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), size.width, size.height, 32,
                                                   size.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!frame) return failed();
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    }
    int status = 0;
    if (window != size) {
        status = SDL_BlitScaled(frame, nullptr, surface, nullptr);
        if (status == 0) status = SDL_UpdateWindowSurface(window_);
    } else if (!changed.empty()) {
        std::vector<SDL_Rect> areas;
        for (const PixelBox& box : changed) {
            SDL_Rect area{box.left, box.top, box.width(), box.height()};
            if (swapped) {
                copySwappingRedAndBlue(pixels, size.width, *surface, area);
            } else if (status == 0) {
                SDL_Rect to = area;
                status = SDL_BlitSurface(frame, &area, surface, &to);
            }
            areas.push_back(area);
        }
        if (status == 0) status = SDL_UpdateWindowSurfaceRects(window_, areas.data(), int(areas.size()));
    }
    if (frame) SDL_FreeSurface(frame);
    if (status != 0) failed();
}

}  // namespace engine
