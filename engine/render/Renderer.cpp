/*
 * Picks and makes the drawing backend, and holds the triangle check the backends share.
 * chooseForWindow() turns the setting into a kind, probing OpenGL only if the setting leaves it
 * open; create() then builds that kind and ends at the null renderer if SDL cannot be used, so
 * callers get a renderer either way.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/GpuProbe.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/soft/SoftRenderer.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::create(RendererKind kind, Window* window) {
    if (kind == RendererKind::Soft) return std::make_unique<SoftRenderer>(window);
    if (kind == RendererKind::Sdl) {
        if (window) {
            if (auto sdl = SdlRenderer::create(*window)) return sdl;
        } else {
            Log::error("Renderer", "an SDL renderer needs a window");
        }
        Log::warning("Renderer", "falling back to the null renderer");
    }
    return createNull();
}

RendererKind Renderer::chooseForWindow(std::string_view choice, bool headless) {
    // Headless, SDL's software renderer would be the only choice; ours is several times faster.
    if (headless || choice == "soft") return RendererKind::Soft;
    if (choice == "gpu") return RendererKind::Sdl;
    if (choice != "auto")
        Log::warning("Renderer",
                     "window.renderer is '" + std::string(choice) + "', not auto, gpu or soft; using auto");
    std::string gl = probeGlRenderer();
    // An empty name means the probe failed; isSoftwareGl() would say false to it, so it is tested
    // apart.
    bool gpu = !gl.empty() && !isSoftwareGl(gl);
    Log::info("Renderer", (gl.empty() ? std::string("no OpenGL") : "OpenGL on '" + gl + "'") + ": drawing " +
                              (gpu ? "on the GPU" : "on the CPU"));
    return gpu ? RendererKind::Sdl : RendererKind::Soft;
}

std::unique_ptr<Renderer> Renderer::createNull() {
    return std::make_unique<NullRenderer>();
}

bool validTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    // Four vertices with indices 0 1 2 0 2 3 make 6 corners, two triangles; without indices the
    // same four vertices are refused. An empty list passes. Negative indices are caught before the
    // cast to size_t would make them huge.
    size_t corners = indices.empty() ? vertices.size() : indices.size();
    bool inRange = std::all_of(indices.begin(), indices.end(),
                               [&](int i) { return i >= 0 && size_t(i) < vertices.size(); });
    if (corners % 3 != 0 || !inRange) {
        Log::warning("Renderer", "drawTriangles: indices do not make whole triangles of the given vertices");
        return false;
    }
    return true;
}

}  // namespace engine
