#pragma once
// The SDL2 backend: draws into a render-target texture of the frame's size, then presents it
// stretched over the window. Two targets take turns, so the last finished frame can be read back
// while the next one is being drawn. Headless windows get SDL's software renderer.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/ClipStack.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Window;

class SdlRenderer final : public Renderer {
public:
    using Renderer::drawImage;

    // Null, with a log line, when SDL cannot make a renderer for the window.
    static std::unique_ptr<SdlRenderer> create(Window& window);
    ~SdlRenderer() override;

    RendererKind kind() const override { return RendererKind::Sdl; }
    void beginFrame(int width, int height, Color clear) override;
    void drawRect(RectF dst, Color color) override;
    void drawImage(const BitmapPtr& bitmap, RectF src, RectF dst, Color tint, float rotationDegrees,
                   PointF pivot) override;
    void drawTriangles(const BitmapPtr& textureOrNull, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void pushClip(RectF rect) override;
    void popClip() override;
    void endFrame() override;
    std::optional<Bitmap> readBack() override;
    Size outputSize() const override;

    // Textures held for bitmaps; those of released bitmaps go at the end of each frame.
    size_t cachedTextureCount() const { return textures_.size(); }

private:
    struct CachedTexture {
        std::weak_ptr<const Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
    };

    explicit SdlRenderer(SDL_Renderer* renderer);
    bool ensureDrawTarget(Size size);
    void destroyTargets();
    void applyClip();
    // False when nothing can show: outside a frame or clipped away entirely.
    bool drawing() const;
    SDL_Texture* textureFor(const BitmapPtr& bitmap);
    void dropReleasedTextures();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* drawTarget_ = nullptr;
    SDL_Texture* finishedTarget_ = nullptr;
    Size frameSize_;     // of the frame being drawn, or the last one begun
    Size finishedSize_;  // of the frame in finishedTarget_
    bool inFrame_ = false;
    bool frameFailed_ = false;  // beginFrame could not make its target (already logged)
    bool haveFinished_ = false;
    ClipStack clips_;
    std::unordered_map<uint64_t, CachedTexture> textures_;
};

}  // namespace engine
