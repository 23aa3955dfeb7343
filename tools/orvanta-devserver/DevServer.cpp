/*
 * Runs the HTTP server and lets slow handlers wait in a way that stopping can cut short. Routes
 * are registered on construction, then bind must succeed before run, which blocks until stop is
 * called from another thread.
 */
#include "DevServer.h"

#include <iostream>

#include "ConfigRoute.h"
#include "GiftCodeRoute.h"
#include "PushRoute.h"

DevServer::DevServer(DevServerOptions options) : options_(std::move(options)) {
    // One request per connection: an idle kept-alive client would hold up stopping the server.
    server_.set_keep_alive_max_count(1);
    server_.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::cerr << req.method << " " << req.path << " -> " << res.status << "\n";
    });
    addConfigRoutes(server_, *this);
    addGiftCodeRoutes(server_, *this);
    addPushRoutes(server_, *this);
}

int DevServer::bind() {
    if (options_.port == 0) return server_.bind_to_any_port("127.0.0.1");
    return server_.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
}

bool DevServer::run() {
    return server_.listen_after_bind();
}

void DevServer::stop() {
    {
        // Setting the flag under the lock keeps a handler from missing the wake-up between its
        // check and its wait.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_.stop();
}

void DevServer::holdReply(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // Waiting releases the mutex, so several replies can be held at once.
    stopped_.wait_for(lock, delay, [this] { return stopping_; });
}
