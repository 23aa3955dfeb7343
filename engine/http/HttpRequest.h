#pragma once
// One GET request made through Http: pending until a later poll() finishes it. A reply of any
// HTTP status is Done (callers decide what a 404 means); no reply at all is Failed.
#include <memory>
#include <string>

namespace engine {

class HttpRequest {
public:
    enum class State { Pending, Done, Failed };

    const std::string& url() const { return url_; }
    State state() const { return state_; }
    bool isDone() const { return state_ != State::Pending; }
    int status() const { return status_; }  // 0 when no reply came
    // The reply of a get(); a download() streams its reply to the file instead.
    const std::string& body() const { return body_; }
    const std::string& error() const { return error_; }  // empty unless Failed

    // Stops a pending request: it fails with "cancelled" at once, and Http drops the transfer on its
    // next poll. No effect once finished.
    void cancel();

private:
    friend class Http;
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    void fail(std::string error);

    std::string url_;
    State state_ = State::Pending;
    int status_ = 0;
    std::string body_;
    std::string error_;
    bool cancelled_ = false;
};

}  // namespace engine
