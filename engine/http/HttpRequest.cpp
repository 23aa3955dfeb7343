/*
 * Moves a request to Failed, dropping its body; cancelling a finished one changes nothing.
 */
#include "engine/http/HttpRequest.h"

namespace engine {

void HttpRequest::cancel() {
    if (isDone()) return;
    cancelled_ = true;
    fail("cancelled");
}

void HttpRequest::fail(std::string error) {
    state_ = State::Failed;
    body_.clear();
    error_ = std::move(error);
}

}  // namespace engine
