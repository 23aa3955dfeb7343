#pragma once
// What the game asks about the device it runs on.
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/SystemLanguage.h"

namespace platform {

class Device {
public:
    virtual ~Device() = default;

    virtual std::string brand() const = 0;
    virtual std::string model() const = 0;
    virtual std::string osText() const = 0;
    virtual SystemLanguage language() const = 0;
    // Lower-case country code of the network ("us"); empty when unknown.
    virtual std::string networkCountry() const = 0;
    // Culture name such as "en-US"; empty for the invariant culture.
    virtual std::string cultureName() const = 0;
    virtual bool isOnline() const = 0;
    virtual std::vector<std::string> installedPackages() const = 0;
    virtual bool isPackageInstalled(std::string_view packageId) const = 0;
    // True when the game should take its phone branches.
    virtual bool isPhonePlatform() const = 0;
};

// The answers of a device as plain values; the desktop device computes them once, the fake holds them.
struct DeviceInfo {
    std::string brand = "Desktop";
    std::string model = "PC";
    std::string osText = "Linux";
    SystemLanguage language = SystemLanguage::English;
    std::string networkCountry = "us";
    std::string cultureName = "en-US";
    bool online = true;
    std::vector<std::string> installedPackages;
    bool phonePlatform = true;
};

}  // namespace platform
