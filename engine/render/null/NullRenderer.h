#pragma once
// A renderer that draws nothing and keeps a record of the current frame's draw commands, so
// tests can check what would be on screen. readBack gives a frame filled with the clear colour.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/ClipStack.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class DrawKind { Rect, Image, Triangles };

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    RectF dst{};               // for triangles, the bounds of their vertices
    Color color{};             // fill colour or tint; white for triangles
    BitmapPtr bitmap{};        // image or texture; null for rects and untextured triangles
    RectF src{};               // the bitmap part drawn (images), in pixels
    float rotationDegrees = 0;
    PointF pivot{};
    std::optional<RectF> clip{};  // the clip in force, if any
    size_t vertexCount = 0;
    size_t indexCount = 0;

    // The part of dst that can show: dst inside the clip.
    RectF visibleRect() const { return clip ? dst.intersect(*clip) : dst; }
};

class NullRenderer final : public Renderer {
public:
    using Renderer::drawImage;

    RendererKind kind() const override { return RendererKind::Null; }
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
    Size outputSize() const override { return size_; }

    // Commands of the frame being drawn, or of the last one once it has ended.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t clipDepth() const { return clips_.depth(); }

private:
    void record(DrawCommand command);

    std::vector<DrawCommand> commands_;
    ClipStack clips_;
    Size size_;
    Color clear_ = Color::black();
    // Size and clear colour of the last finished frame; its image is made only when read back.
    std::optional<std::pair<Size, Color>> lastFrame_;
};

}  // namespace engine
