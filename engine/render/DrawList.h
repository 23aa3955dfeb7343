#pragma once
// A frame's draw commands, kept instead of drawn: the engine records each frame into one, and
// when it equals the frame on screen the frame needs neither drawing nor presenting. Replayed
// into a real renderer it draws exactly what was recorded (also to show the picture again when
// the window was uncovered).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class DrawList final : public Renderer {
public:
    using Renderer::drawImage;

    // It draws nothing itself.
    RendererKind kind() const override { return RendererKind::Null; }
    void beginFrame(int width, int height, Color clear) override;
    void drawRect(RectF dst, Color color) override;
    void drawImage(const BitmapPtr& bitmap, RectF src, RectF dst, Color tint, float rotationDegrees,
                   PointF pivot) override;
    void drawTriangles(const BitmapPtr& textureOrNull, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void pushClip(RectF rect) override;
    void popClip() override;
    void endFrame() override {}
    // A list has no pixels.
    std::optional<Bitmap> readBack() override { return std::nullopt; }
    Size outputSize() const override { return size_; }

    // Draws the recorded frame into `target`, from beginFrame to endFrame; nothing before the
    // first beginFrame. Given the areas that changed, only those need drawing (see
    // beginFrameOver); none given means the whole frame.
    void replay(Renderer& target, std::span<const RectF> changed = {}) const;
    // Where this frame's picture can differ from `before`: a few rectangles of whole pixels, none
    // when nowhere, the whole frame when the two differ in size, colour or clips. The two lists
    // are matched in order, and the bounds, old and new, of the commands that came, went or
    // changed (a glowing key, a moved letter) are joined into at most kMaxChangedAreas.
    std::vector<RectF> changedSince(const DrawList& before) const;
    static constexpr size_t kMaxChangedAreas = 8;
    // Same size, clear colour and commands: the two frames are the same picture. Bitmaps compare
    // by identity, which is enough since a shared bitmap never changes.
    bool operator==(const DrawList& other) const;
    bool empty() const { return !begun_; }

private:
    enum class Op : uint8_t { Rect, Image, Triangles, PushClip, PopClip };
    struct Command {
        Op op = Op::Rect;
        RectF dst{};  // also the clip pushed
        RectF src{};
        Color color{};
        BitmapPtr bitmap{};
        float rotationDegrees = 0;
        PointF pivot{};
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Command& other) const;
    };
    // The pixels a command can touch.
    RectF boundsOf(const Command& c) const;
    // Whether this list's command i draws what `before`'s command j drew.
    bool sameCommand(size_t i, const DrawList& before, size_t j) const;

    bool begun_ = false;
    Size size_;
    Color clear_{};
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
