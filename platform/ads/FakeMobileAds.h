#pragma once
// The mobile-ads SDK for tests: requests are recorded in `script`, events fired through it.
#include <string>
#include <vector>

#include "platform/ads/FakeAdScript.h"
#include "platform/ads/MobileAds.h"

namespace platform {

class FakeMobileAds : public MobileAds {
public:
    FakeAdScript script;
    std::vector<std::string> unitIds;  // of every load, in order

    void setListener(std::shared_ptr<AdListener> listener) override {
        script.setListener(std::move(listener));
    }
    void load(AdFormat format, std::string_view unitId) override {
        unitIds.emplace_back(unitId);
        script.requestLoad(format);
    }
    bool isLoaded(AdFormat format) const override { return script.isLoaded(format); }
    bool show(AdFormat format) override { return script.requestShow(format); }
};

}  // namespace platform
