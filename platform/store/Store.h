#pragma once
// Store purchases. The game only starts one; nothing waits for the store's answer.
#include <string_view>

namespace platform {

class Store {
public:
    virtual ~Store() = default;

    virtual void purchase(std::string_view productId) = 0;
};

}  // namespace platform
