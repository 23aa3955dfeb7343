#pragma once
// Waits for one GET that was already started, with a time-out of 4 seconds of frame time unless
// told otherwise (so a paused app never times out), and reports once whether it succeeded. The configuration
// download, the save-server sync and the gift-code request wait through it.
//
// The wait advances once a frame, after the components' updates. Whoever holds it owns it:
// dropping it before the end stops the wait, cancels the request and reports nothing.
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/http/HttpRequest.h"

namespace kvUtil {

class HttpWaitUtil {
public:
    static constexpr double kTimeoutSeconds = 4;
    using Done = std::function<void(bool success)>;

    // Success: a reply came within the time-out, without a transfer error and with a 2xx status.
    // A reply that arrives after the time-out is ignored. `done` runs on the main thread, last
    // thing in the frame step, so it may drop the wait.
    [[nodiscard]] static std::unique_ptr<HttpWaitUtil> DoHttpRequest(
        engine::Engine& engine, std::shared_ptr<engine::HttpRequest> request, Done done,
        double timeoutSeconds = kTimeoutSeconds);

    HttpWaitUtil(engine::Engine& engine, std::shared_ptr<engine::HttpRequest> request, Done done,
                 double timeoutSeconds = kTimeoutSeconds);
    ~HttpWaitUtil();
    HttpWaitUtil(const HttpWaitUtil&) = delete;
    HttpWaitUtil& operator=(const HttpWaitUtil&) = delete;

    bool isDone() const { return finished_; }
    // The request, until the wait ends; released then.
    const std::shared_ptr<engine::HttpRequest>& request() const { return request_; }

private:
    void step(double frameSeconds);
    void finish(bool success);

    std::shared_ptr<engine::HttpRequest> request_;
    Done done_;
    double timeout_;
    double elapsed_ = 0;
    bool finished_ = false;
    engine::Subscription frames_;
};

}  // namespace kvUtil
