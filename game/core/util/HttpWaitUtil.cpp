/*
 * Polls a shared request once per afterLateUpdate event and turns its end into one callback. The
 * constructor subscribes step(), which tests in turn for a null request, a completed one and an
 * expired limit, and otherwise adds the frame's unscaled time. Each of these three ends goes
 * through finish(), which unsubscribes, lets go of the request and then calls back.
 */
#include "game/core/util/HttpWaitUtil.h"

#include "engine/core/Log.h"

namespace kvUtil {
namespace {
constexpr std::string_view kTag = "Http";

bool succeeded(const engine::HttpRequest& request) {
    return request.state() == engine::HttpRequest::State::Done && request.error().empty() &&
           request.status() >= 200 && request.status() < 300;
}
}  // namespace

std::unique_ptr<HttpWaitUtil> HttpWaitUtil::DoHttpRequest(engine::Engine& engine,
                                                          std::shared_ptr<engine::HttpRequest> request,
                                                          Done done, double timeoutSeconds) {
    return std::make_unique<HttpWaitUtil>(engine, std::move(request), std::move(done), timeoutSeconds);
}

HttpWaitUtil::HttpWaitUtil(engine::Engine& engine, std::shared_ptr<engine::HttpRequest> request, Done done,
                           double timeoutSeconds)
    : request_(std::move(request)), done_(std::move(done)), timeout_(timeoutSeconds) {
    frames_ = engine::Subscription(engine.afterLateUpdate,
                                   [this, &engine] { step(engine.time().unscaledDeltaTime); });
}

HttpWaitUtil::~HttpWaitUtil() {
    if (request_ && !request_->isDone()) request_->cancel();
}

void HttpWaitUtil::step(double frameSeconds) {
    if (finished_) return;
    if (!request_) return finish(false);
    // Tested before the limit, so a reply already in when the time has run out still counts.
    if (request_->isDone()) return finish(succeeded(*request_));
    // The frame's time is added after this test. With a limit of 4 and frames of 0.5 s, the eighth
    // step brings elapsed_ to 4.0, the ninth still passes and makes it 4.5, and the tenth times
    // out.
    if (elapsed_ > timeout_) {
        engine::Log::info(kTag, "GET timed out: no reply within " + std::to_string(int(timeout_)) +
                                    " seconds of frame time");
        return finish(false);
    }
    elapsed_ += frameSeconds;
}

void HttpWaitUtil::finish(bool success) {
    finished_ = true;
    frames_.reset();
    if (request_ && !request_->isDone()) request_->cancel();  // a late reply is not wanted
    request_.reset();
    engine::Log::debug(kTag, "request end");
    // Last: the callback may destroy this wait.
    if (auto done = std::move(done_)) done(success);
}

}  // namespace kvUtil
