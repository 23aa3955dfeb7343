/*
 * Spawns programs and remembers their process ids until waitpid has collected them, so ended
 * children do not stay behind as zombies. Each launch first collects those that have ended, which
 * keeps the list short without a thread or signal handler.
 */
#include "platform/links/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {
namespace {
constexpr std::string_view kTag = "Links";

// True when the child has been collected (or is no child of ours any more).
bool reaped(pid_t pid, int options) {
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(pid, &status, options);
    } while (result < 0 && errno == EINTR);
    // With WNOHANG a result of 0 means still running; the process id or an error such as ECHILD
    // lets the caller drop the entry.
    return result != 0;
}
}  // namespace

ProcessLauncher::~ProcessLauncher() {
    // Does not block: children still running outlive the launcher.
    reapFinished();
}

std::optional<pid_t> ProcessLauncher::launch(const std::vector<std::string>& argv) {
    reapFinished();
    if (argv.empty()) return std::nullopt;
    std::vector<char*> args;
    // The pointers borrow the strings of argv, which stay alive until the spawn returns.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    int error = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        engine::Log::warning(kTag, "cannot start " + argv[0] + ": " + std::strerror(error));
        return std::nullopt;
    }
    children_.push_back(pid);
    return pid;
}

void ProcessLauncher::reapFinished() {
    std::erase_if(children_, [](pid_t pid) { return reaped(pid, WNOHANG); });
}

void ProcessLauncher::waitAll() {
    for (pid_t pid : children_) reaped(pid, 0);
    children_.clear();
}

}  // namespace platform
