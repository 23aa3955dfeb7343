/*
 * Runs an httplib server on a thread of its own, with held routes whose handlers wait on a
 * condition variable until release() sets a flag. The flag is never cleared, so a held route asked
 * after release() answers at once.
 */
#include "tests/support/LocalHttpServer.h"

#include <chrono>

namespace testing_support {

using namespace std::chrono_literals;

LocalHttpServer::~LocalHttpServer() {
    // Comes first, since a handler still waiting could keep the join below from ending for up to
    // 10 seconds.
    release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LocalHttpServer::addHeld(const std::string& path, std::string body) {
    server_.Get(path, [this, body = std::move(body)](const httplib::Request&, httplib::Response& res) {
        // Counted before the wait, so a test can see that a request has arrived while its reply is
        // held.
        ++heldArrivals_;
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, 10s, [this] { return release_; });
        res.set_content(body, "text/plain");
    });
}

bool LocalHttpServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    return true;
}

void LocalHttpServer::release() {
    std::lock_guard lock(mutex_);
    release_ = true;
    released_.notify_all();
}

}  // namespace testing_support
