/*
 * Stores what the game passes in public fields for a test to read, and hands ad requests to
 * `script`. Nothing loads by itself: the test fires the loaded event, and only then do isLoaded()
 * and show() return true.
 */
#pragma once
// The mediation SDK for tests: requests are recorded in `script`, events fired through it.
#include <string>

#include "platform/ads/FakeAdScript.h"
#include "platform/ads/MediationAds.h"

namespace platform {

class FakeMediationAds : public MediationAds {
public:
    FakeAdScript script;
    bool initialized = false;
    std::string domain;
    std::string localConfig;
    bool bannerVisible = false;
    int loadedBannerHeight = 150;
    bool nativeHidden = false;

    void setListener(std::shared_ptr<AdListener> listener) override {
        script.setListener(std::move(listener));
    }
    void initialize(std::string_view d, std::string_view config) override {
        initialized = true;
        domain = d;
        localConfig = config;
    }
    bool isInitialized() const override { return initialized; }

    void showBanner() override {
        bannerVisible = true;
        // Asks again on every call until the banner is loaded: two calls before fireLoaded()
        // record two requests.
        if (!script.isLoaded(AdFormat::Banner)) script.requestLoad(AdFormat::Banner);
    }
    void hideBanner() override { bannerVisible = false; }
    int bannerHeight() const override {
        return bannerVisible && script.isLoaded(AdFormat::Banner) ? loadedBannerHeight : 0;
    }

    void load(AdFormat format) override { script.requestLoad(format); }
    bool isLoaded(AdFormat format) const override { return script.isLoaded(format); }
    bool show(AdFormat format) override { return script.requestShow(format); }
    // Not cleared by any method here, so a test that expects a second hide resets it first.
    void hideNative() override { nativeHidden = true; }
};

}  // namespace platform
