#pragma once
// Store purchases. The game only starts one; nothing waits for the store's answer. A purchase the
// store completes is handed to the delivery handler, as the phone's store does when it confirms
// a payment (possibly much later, possibly in another run). A restore asks the store for what the
// player has bought before (on a new install, say); the answer goes to the restore handler.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Store {
public:
    using Delivered = std::function<void(const std::string& productId)>;
    using Restored = std::function<void(const std::vector<std::string>& productIds)>;

    virtual ~Store() = default;

    virtual void purchase(std::string_view productId) = 0;
    // Asks for the products the store has completed for this player, oldest first, each once.
    // The game takes from them what lasts (the ad removal), never the coins a second time.
    virtual void restore() = 0;
    // Who receives completed purchases; one handler, replaced by the next call.
    void onDelivered(Delivered handler) { delivered_ = std::move(handler); }
    // Who receives a restore's answer; one handler, replaced by the next call.
    void onRestored(Restored handler) { restored_ = std::move(handler); }

protected:
    void deliver(const std::string& productId) {
        if (delivered_) delivered_(productId);
    }
    void restored(const std::vector<std::string>& productIds) {
        if (restored_) restored_(productIds);
    }

private:
    Delivered delivered_;
    Restored restored_;
};

}  // namespace platform
