/*
 * The constructor spawns the server with its standard output on a pipe, asks for port 0 so that
 * the system picks a free one, and learns the number from the first line printed. The port stays 0
 * when a step on that way fails, so callers check port() before they use url(). The destructor
 * ends the child with SIGTERM, reaps it and then closes the pipe.
 */
#include "tests/support/DevServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace testing_support {
namespace {
constexpr std::string_view kReady = "listening on 127.0.0.1:";

// The first line the server prints, or empty when none comes within a few seconds.
std::string readFirstLine(int fd) {
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // A time-out only leads back to the deadline check, so a silent server is given up after
        // about 10 seconds.
        if (::poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        // End of file, as when the server exits early, ends the wait at once, and a partial line
        // is dropped.
        if (::read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    return {};
}
}  // namespace

std::string DevServerProcess::binaryPath() {
    return ORVANTA_TOOLS_DIR "/orvanta-devserver/orvanta-devserver";
}

DevServerProcess::DevServerProcess(std::vector<std::string> arguments) {
    // Local requests must never go through a proxy of the machine running the tests.
    ::setenv("no_proxy", "127.0.0.1", 1);
    std::vector<std::string> args{binaryPath(), "--port", "0"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must stay unchanged until posix_spawn
    // has returned.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // With this copy closed here and in the parent, the child's exit shows as end of file on
    // out[0].
    posix_spawn_file_actions_addclose(&actions, out[1]);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (pid_ > 0) {
        std::string line = readFirstLine(out[0]);
        if (line.starts_with(kReady)) port_ = std::atoi(line.c_str() + kReady.size());
    }
    output_ = out[0];
}

DevServerProcess::~DevServerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (output_ >= 0) ::close(output_);
}

std::string DevServerProcess::url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

}  // namespace testing_support
