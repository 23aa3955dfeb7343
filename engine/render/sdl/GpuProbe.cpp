/*
 * Finds out which OpenGL renderer the desktop offers, without touching the calling process's own
 * SDL or OpenGL state. A forked child opens a hidden window, asks for the name and writes it into
 * a pipe; the parent reads until the pipe closes or stays silent too long, then ends and reaps the
 * child. An empty result stands for any failure.
 */
#include "engine/render/sdl/GpuProbe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Renderer";
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in GL headers
constexpr int kProbeTimeoutMs = 5000;     // a desktop that takes longer is no GPU to count on

// In the child: a hidden OpenGL window, its context, the string.
std::string readGlRenderer() {
    // Each failure returns an empty string. The window and context are not torn down, because the
    // child exits right after.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return {};
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}
}  // namespace

bool isSoftwareGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The cast matters: tolower is undefined for negative char values.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::array<std::string_view, 3> kCpuDrivers{"llvmpipe", "softpipe", "swrast"};
    for (std::string_view driver : kCpuDrivers)
        if (lower.find(driver) != std::string::npos) return true;
    return false;
}

std::string probeGlRenderer() {
    int fds[2];
    if (pipe(fds) != 0) {
        Log::warning(kTag, "cannot ask OpenGL for its renderer (no pipe)");
        return {};
    }
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        Log::warning(kTag, "cannot ask OpenGL for its renderer (no process)");
        return {};
    }
    if (child == 0) {
        close(fds[0]);
        std::string name = readGlRenderer();
        ssize_t written = write(fds[1], name.data(), name.size());
        // _exit skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(written == ssize_t(name.size()) ? 0 : 1);
    }
    // The parent's copy of the write end must go first, or read() would never see the end of the
    // pipe after the child exits.
    close(fds[1]);
    std::string name;
    pollfd in{fds[0], POLLIN, 0};
    char buffer[256];
    // The timeout counts for each wait, not for the whole probe. Running out ends the loop with
    // whatever has arrived so far.
    while (poll(&in, 1, kProbeTimeoutMs) > 0) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        name.append(buffer, size_t(n));
    }
    close(fds[0]);
    kill(child, SIGKILL);  // gone already unless it hung
    // Reaps the child so that no zombie stays behind; its exit status is not looked at.
    waitpid(child, nullptr, 0);
    return name;
}

}  // namespace engine
