#pragma once
// Shows finished software frames in a desktop window: each frame is uploaded to a streaming
// texture and stretched over the window. Headless windows need none.
#include <cstdint>
#include <memory>

#include "engine/render/Types.h"
#include "engine/render/soft/SoftCanvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Window;

class SoftPresenter {
public:
    // Null, with a log line, when SDL cannot draw into the window.
    static std::unique_ptr<SoftPresenter> create(Window& window);
    ~SoftPresenter();
    SoftPresenter(const SoftPresenter&) = delete;
    SoftPresenter& operator=(const SoftPresenter&) = delete;

    // `pixels` holds size.width * size.height RGBA pixels, of which those in `changed` are new.
    void present(const uint32_t* pixels, Size size, PixelBox changed);

private:
    explicit SoftPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
    bool ensureTexture(Size size);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Size textureSize_;
    Size shownSize_;  // the window's pixels when the last frame was shown
};

}  // namespace engine
