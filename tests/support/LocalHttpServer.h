#pragma once
// A real HTTP server on 127.0.0.1 (an ephemeral port) for tests of the client side, with
// routes whose replies are held until the test releases them.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer();  // releases held replies, then stops
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Add routes here before start().
    httplib::Server& routes() { return server_; }
    // A route that answers `body` only once released (at the latest after 10 s).
    void addHeld(const std::string& path, std::string body);
    // Binds and listens on its own thread; false when no port could be bound.
    bool start();

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Requests that have reached a held route so far.
    int heldArrivals() const { return heldArrivals_; }
    void release();

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> heldArrivals_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

}  // namespace testing_support
