/*
 * Answers the device questions straight from a public DeviceInfo, reading it anew on each call, so
 * a test may change a field between two calls. The package list and the package lookup use the
 * same vector and cannot disagree.
 */
#pragma once
// A device whose every answer a test sets through `info`.
#include <algorithm>

#include "platform/device/Device.h"

namespace platform {

class FakeDevice : public Device {
public:
    // Starts with the DeviceInfo defaults: an online phone in English, country "us", with no
    // packages installed.
    DeviceInfo info;

    std::string brand() const override { return info.brand; }
    std::string model() const override { return info.model; }
    std::string osText() const override { return info.osText; }
    SystemLanguage language() const override { return info.language; }
    std::string networkCountry() const override { return info.networkCountry; }
    std::string cultureName() const override { return info.cultureName; }
    bool isOnline() const override { return info.online; }
    std::vector<std::string> installedPackages() const override { return info.installedPackages; }
    bool isPackageInstalled(std::string_view packageId) const override {
        return std::find(info.installedPackages.begin(), info.installedPackages.end(), packageId) !=
               info.installedPackages.end();
    }
    bool isPhonePlatform() const override { return info.phonePlatform; }
};

}  // namespace platform
