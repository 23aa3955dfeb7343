#pragma once
// The desktop as a phone: language, country and culture from the locale variables, the rest
// from the settings ("device.language", "device.networkCountry", "device.online",
// "device.installedPackages", "platform.phone") and from the machine itself.
#include <functional>

#include "engine/core/Settings.h"
#include "platform/device/Device.h"

namespace platform {

class DesktopDevice : public Device {
public:
    // Reads an environment variable; null when unset. Tests pass their own.
    using Environment = std::function<const char*(const char* name)>;

    explicit DesktopDevice(const engine::Settings& settings, Environment environment = nullptr);

    std::string brand() const override { return info_.brand; }
    std::string model() const override { return info_.model; }
    std::string osText() const override { return info_.osText; }
    SystemLanguage language() const override { return info_.language; }
    std::string networkCountry() const override { return info_.networkCountry; }
    std::string cultureName() const override { return info_.cultureName; }
    bool isOnline() const override { return info_.online; }
    std::vector<std::string> installedPackages() const override { return info_.installedPackages; }
    bool isPackageInstalled(std::string_view packageId) const override;
    bool isPhonePlatform() const override { return info_.phonePlatform; }

    // The locale name that decides language and culture: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string localeName(const Environment& environment);

private:
    DeviceInfo info_;
};

}  // namespace platform
