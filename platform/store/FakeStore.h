#pragma once
// Keeps the product ids of the purchases started; completes them when `completes` is set. A
// restore answers with the completed ones.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace platform {

class FakeStore : public Store {
public:
    std::vector<std::string> purchases;
    // What the store has completed, oldest first; a test may fill it as an earlier install's.
    std::vector<std::string> owned;
    int restores = 0;
    bool completes = true;

    void purchase(std::string_view productId) override {
        purchases.emplace_back(productId);
        if (!completes) return;
        if (std::find(owned.begin(), owned.end(), productId) == owned.end()) owned.emplace_back(productId);
        deliver(std::string(productId));
    }
    void restore() override {
        ++restores;
        restored(owned);
    }
};

}  // namespace platform
