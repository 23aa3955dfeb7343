// orvanta-devserver: the game's content server for development and tests, on 127.0.0.1 only.
//
//   orvanta-devserver [--port N] [--config FILE] [--gift-codes FILE] [--push-dir DIR] [--slow-ms N]
//
// Prints "listening on 127.0.0.1:PORT" once it accepts connections (with --port 0, or none, the
// system picks a free port). Stops on SIGINT or SIGTERM.
#include <pthread.h>
#include <signal.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>

#include "DevServer.h"

namespace {
std::optional<long> number(std::string_view text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

int usage() {
    std::cerr << "usage: orvanta-devserver [--port N] [--config FILE] [--gift-codes FILE] [--push-dir DIR] "
                 "[--slow-ms N]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    DevServerOptions options;
    options.configFile = ORVANTA_DEFAULT_CONFIG;
    options.giftCodesFile = ORVANTA_DEFAULT_GIFT_CODES;
    options.pushDir = ORVANTA_DEFAULT_PUSH_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage();
        std::string_view value = argv[++i];
        if (arg == "--config") {
            options.configFile = std::string(value);
        } else if (arg == "--gift-codes") {
            options.giftCodesFile = std::string(value);
        } else if (arg == "--push-dir") {
            options.pushDir = std::string(value);
        } else if (auto n = number(value); n && arg == "--port" && *n <= 65535) {
            options.port = int(*n);
        } else if (n && arg == "--slow-ms") {
            options.slowDelay = std::chrono::milliseconds(*n);
        } else {
            return usage();
        }
    }

    // Signals go to one waiting thread, which stops the server in an orderly way.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    DevServer server(options);
    int port = server.bind();
    if (port <= 0) {
        std::cerr << "orvanta-devserver: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&signals, &signal);
        server.stop();
    });
    stopper.detach();
    std::cout << "listening on 127.0.0.1:" << port << std::endl;
    return server.run() ? 0 : 1;
}
