#pragma once
// Runs the built orvanta-devserver on a free port of 127.0.0.1 for the length of a test.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class DevServerProcess {
public:
    // Extra command-line arguments, e.g. {"--config", file, "--slow-ms", "3000"}.
    explicit DevServerProcess(std::vector<std::string> arguments = {});
    ~DevServerProcess();  // stops the server and waits for it
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // 0 when the server did not come up.
    int port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string url() const;

    static std::string binaryPath();

private:
    pid_t pid_ = -1;
    int output_ = -1;  // kept open: the server must never write into a closed pipe
    int port_ = 0;
};

}  // namespace testing_support
