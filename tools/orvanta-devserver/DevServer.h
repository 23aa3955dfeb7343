#pragma once
// The local development server: content and gift-code routes, on 127.0.0.1 only.
// Each route family registers itself on the one httplib server.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <httplib.h>

struct DevServerOptions {
    int port = 0;  // 0: any free port
    std::filesystem::path configFile;
    std::filesystem::path giftCodesFile;
    std::filesystem::path pushDir;  // holds Config/PushConfig.json and PushAsset/
    std::chrono::milliseconds slowDelay{10000};
};

class DevServer {
public:
    explicit DevServer(DevServerOptions options);

    // Binds 127.0.0.1; the port actually bound, or -1.
    int bind();
    // Serves until stop().
    bool run();
    // Safe from any thread; wakes handlers that are holding a slow reply.
    void stop();
    // Sleeps up to `delay`; returns early when the server stops.
    void holdReply(std::chrono::milliseconds delay);

    const DevServerOptions& options() const { return options_; }

private:
    DevServerOptions options_;
    httplib::Server server_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
};
