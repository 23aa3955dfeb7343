#pragma once
// Keeps the product ids of the purchases started.
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace platform {

class FakeStore : public Store {
public:
    std::vector<std::string> purchases;

    void purchase(std::string_view productId) override { purchases.emplace_back(productId); }
};

}  // namespace platform
