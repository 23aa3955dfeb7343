#pragma once
// The 2D renderer the game draws through. One interface, one folder per backend: sdl/ draws with
// SDL2 into a window, soft/ draws on the CPU (headless runs and pixel tests; it shows its frames
// in a desktop window if given one), null/ draws nothing and records the frame's commands for
// tests. Coordinates are pixels, origin top-left, y down.
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/Types.h"

namespace engine {

class Window;

enum class RendererKind { Null, Sdl, Soft };

class Renderer {
public:
    virtual ~Renderer() = default;

    // An SDL renderer needs a window, and must be destroyed before it; without one, or when SDL
    // fails, this logs and gives a null renderer. A soft renderer needs no window; given a
    // desktop one it shows its frames there, and must then be destroyed before it too.
    static std::unique_ptr<Renderer> create(RendererKind kind, Window* window = nullptr);
    static std::unique_ptr<Renderer> createNull();
    // The backend for a desktop window, by the "window.renderer" setting: "gpu" is SDL's
    // accelerated renderer, "soft" ours (shown through one streaming texture), "auto" the GPU
    // when OpenGL runs on one and ours when it runs on the CPU or not at all. Headless, ours.
    // "auto" asks OpenGL in a child process: call this before the window is made.
    static RendererKind chooseForWindow(std::string_view choice, bool headless);

    virtual RendererKind kind() const = 0;

    // Starts a frame of width x height pixels cleared to `clear`; the clip stack starts empty.
    virtual void beginFrame(int width, int height, Color clear) = 0;
    // A frame in which only the `changed` areas (pixels) differ from the last one finished: the
    // caller still draws everything, but a backend that keeps its last frame redraws and presents
    // only those. The others draw the whole frame.
    virtual void beginFrameOver(int width, int height, Color clear, std::span<const RectF> changed) {
        (void)changed;
        beginFrame(width, height, clear);
    }
    // One changed area.
    void beginFrameOver(int width, int height, Color clear, RectF changed) {
        beginFrameOver(width, height, clear, std::span(&changed, 1));
    }
    virtual void drawRect(RectF dst, Color color) = 0;
    // Draws the `src` part of the bitmap (pixels; an empty rect means all of it) into `dst`,
    // multiplied by `tint`, rotated clockwise by `rotationDegrees` around `pivot` (pixels from
    // dst's top-left corner).
    virtual void drawImage(const BitmapPtr& bitmap, RectF src, RectF dst, Color tint, float rotationDegrees,
                           PointF pivot) = 0;
    // Triangles, three indices each (or three vertices each when `indices` is empty), textured
    // by the bitmap when there is one. Indices outside `vertices` drop the call with a log line.
    virtual void drawTriangles(const BitmapPtr& textureOrNull, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // Clips are nested: each one intersects the clip below it.
    virtual void pushClip(RectF rect) = 0;
    virtual void popClip() = 0;
    // Finishes and presents the frame.
    virtual void endFrame() = 0;
    // The last finished frame, or nullopt before the first one ends.
    virtual std::optional<Bitmap> readBack() = 0;
    // The size of the frame being drawn (or the last one), else of the output.
    virtual Size outputSize() const = 0;

    // Frames ended (presented, where there is a window) since the renderer was made.
    long long framesFinished() const { return framesFinished_; }

    // The whole bitmap into `dst`, unrotated.
    void drawImage(const BitmapPtr& bitmap, RectF dst, Color tint = Color::white()) {
        drawImage(bitmap, {}, dst, tint, 0, {});
    }

protected:
    long long framesFinished_ = 0;  // each backend counts its ended frames
};

// Checks a triangle list the way every backend must: false when the call has to be dropped.
bool validTriangles(std::span<const Vertex> vertices, std::span<const int> indices);

}  // namespace engine
