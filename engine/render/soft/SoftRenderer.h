#pragma once
// The software backend: draws each frame on the CPU into RGBA pixels (SoftCanvas), keeps the
// finished frame for readBack, and shows it in the window when that is a desktop one. Headless
// runs use it: SDL's own software renderer takes several times as long for the same frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/ClipStack.h"
#include "engine/render/Renderer.h"
#include "engine/render/soft/SoftCanvas.h"
#include "engine/render/soft/SoftPresenter.h"
#include "engine/render/soft/SoftTextureCache.h"

namespace engine {

class Window;

class SoftRenderer final : public Renderer {
public:
    using Renderer::beginFrameOver;
    using Renderer::drawImage;

    // Frames are shown in `window` unless it is null or headless.
    explicit SoftRenderer(Window* window = nullptr);

    RendererKind kind() const override { return RendererKind::Soft; }
    void beginFrame(int width, int height, Color clear) override;
    // Rasterises and shows only the changed areas; the last frame's pixels stand around them.
    void beginFrameOver(int width, int height, Color clear, std::span<const RectF> changed) override;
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

    // Whether finished frames go to a window.
    bool showsFrames() const { return presenter_ != nullptr; }
    // Bitmaps held premultiplied; those of released bitmaps go at the end of each frame.
    size_t cachedTextureCount() const { return textures_.size(); }
    // Stretched images kept at their drawn size.
    size_t keptScaledImages() const { return canvas_.scaledImageCount(); }

private:
    // False when nothing can show: outside a frame or clipped away entirely.
    bool drawing() const { return inFrame_ && !clips_.clipsEverything(); }
    void applyClip();
    void drawRotated(const TextureView& texture, RectF dst, Color tint, float rotationDegrees, PointF pivot);

    Window* window_ = nullptr;
    std::unique_ptr<SoftPresenter> presenter_;
    SoftCanvas canvas_;  // also holds the finished frame while the next is recorded
    Size frameSize_;     // of the frame being drawn, or the last one begun
    bool inFrame_ = false;
    bool frameFailed_ = false;  // beginFrame could not make its frame (already logged)
    bool haveFinished_ = false;
    std::optional<std::vector<PixelBox>> changed_;  // the parts of this frame to draw, when not all of it
    ClipStack clips_;
    SoftTextureCache textures_;
};

}  // namespace engine
