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
    // The frame is ready in memory: SDL's software renderer copies it straight into the window
    // (X11 shared memory). An accelerated renderer, or a window surface made through a GPU
    // context, would load the GL driver for one copy a frame, and on a CPU-only GL cost more.
    // The hint stays: SDL reads it again when the window's size changes.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window.sdlWindow(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::error(kTag, std::string("cannot show frames in the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SoftPresenter>(new SoftPresenter(renderer));
}

SoftPresenter::~SoftPresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
}

bool SoftPresenter::ensureTexture(Size size) {
    // A size that failed once is not tried (and logged) again every frame.
    if (textureSize_ == size) return texture_ != nullptr;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.width,
                                 size.height);
    textureSize_ = size;
    if (!texture_) Log::error(kTag, std::string("cannot make the window's frame texture: ") + SDL_GetError());
    return texture_ != nullptr;
}

void SoftPresenter::present(const uint32_t* pixels, Size size, PixelBox changed) {
    bool fresh = textureSize_ != size;
    if (!ensureTexture(size)) return;
    Size window;
    SDL_GetRendererOutputSize(renderer_, &window.width, &window.height);
    // The window keeps what was shown, so a frame at the window's own size shows only what
    // changed; any other (a new texture, a window being resized) is stretched over it whole.
    if (fresh || window != size || shownSize_ != window) changed = {0, 0, size.width, size.height};
    shownSize_ = window;
    if (changed.empty()) return;
    SDL_Rect area{changed.left, changed.top, changed.width(), changed.height()};
    SDL_UpdateTexture(texture_, &area, pixels + size_t(area.y) * size_t(size.width) + size_t(area.x),
                      size.width * 4);
    if (window == size) {
        SDL_RenderCopy(renderer_, texture_, &area, &area);
    } else {
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
