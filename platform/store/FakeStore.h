#pragma once
// Keeps the product ids of the purchases started; completes them when `completes` is set.
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace platform {

class FakeStore : public Store {
public:
    std::vector<std::string> purchases;
    bool completes = true;

    void purchase(std::string_view productId) override {
        purchases.emplace_back(productId);
        if (completes) deliver(std::string(productId));
    }
};

}  // namespace platform
