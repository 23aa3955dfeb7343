#pragma once
// Whether the desktop has a real GPU behind OpenGL. Where it has none (virtual and remote
// desktops), Mesa still offers OpenGL drawn on the CPU (llvmpipe, softpipe, swrast) and SDL
// reports it as accelerated, yet the engine's own software renderer draws the same frame many
// times faster and without the tens of megabytes and the thread per core the GL driver keeps.
#include <string>
#include <string_view>

namespace engine {

// True when `glRenderer` (the GL_RENDERER string) names one of Mesa's CPU drivers.
bool isSoftwareGl(std::string_view glRenderer);

// The GL_RENDERER string of the desktop's OpenGL, read in a short-lived child process so that
// the driver never loads into this one (Mesa does not let go of it once loaded); empty when
// there is no OpenGL. Call it before SDL video starts, while the program has one thread.
std::string probeGlRenderer();

}  // namespace engine
