#pragma once
// Starts programs straight from an argument list (no shell, so no argument is ever parsed as a
// command), without waiting for them, and reaps them once they have ended.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

class ProcessLauncher {
public:
    ProcessLauncher() = default;
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;
    ~ProcessLauncher();

    // argv[0] is looked up in PATH. The process id, or nullopt when it could not be started.
    std::optional<pid_t> launch(const std::vector<std::string>& argv);
    // Collects the children that have ended; the running ones are left alone.
    void reapFinished();
    // Waits for every child; tests use it to see what a program did.
    void waitAll();

private:
    std::vector<pid_t> children_;
};

}  // namespace platform
