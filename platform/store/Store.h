#pragma once
// Store purchases. The game only starts one; nothing waits for the store's answer. A purchase the
// store completes is handed to the delivery handler, as the phone's store does when it confirms
// a payment (possibly much later, possibly in another run).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Store {
public:
    using Delivered = std::function<void(const std::string& productId)>;

    virtual ~Store() = default;

    virtual void purchase(std::string_view productId) = 0;
    // Who receives completed purchases; one handler, replaced by the next call.
    void onDelivered(Delivered handler) { delivered_ = std::move(handler); }

protected:
    void deliver(const std::string& productId) {
        if (delivered_) delivered_(productId);
    }

private:
    Delivered delivered_;
};

}  // namespace platform
