/*
 * Gathers the device's answers once, in the constructor, and keeps them in info_, so later changes
 * to the settings or environment do not show. The locale name is parsed first because language,
 * country and culture draw on it. Settings win over the locale where both can answer, and firmware
 * text wins over what uname reports. Bad settings cost a warning or are skipped, and a usable
 * value takes their place.
 */
#include "platform/device/DesktopDevice.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "platform/common/AsciiText.h"
#include "platform/device/Locale.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "Device";

std::string trimmed(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    // base() of the reverse iterator points just past the last non-space character. Text of spaces
    // alone is erased whole here, which leaves the second erase nothing to do.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    return s;
}

// The machine's maker and product name as the firmware reports them, when it is readable.
std::string firmwareText(const char* file, std::string fallback) {
    auto text = engine::readFile(std::string("/sys/class/dmi/id/") + file);
    std::string value = text ? trimmed(*text) : std::string();
    // A file that is unreadable and one that holds only white space both end in the fallback.
    return value.empty() ? fallback : value;
}

std::string osDescription() {
    utsname names{};
    if (::uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release + " (" + names.machine + ")";
}

std::string machineName() {
    utsname names{};
    return ::uname(&names) == 0 ? std::string(names.machine) : std::string("PC");
}

std::vector<std::string> packageList(const engine::Settings& settings) {
    std::vector<std::string> packages;
    const auto* list = settings.find("device.installedPackages");
    if (!list) return packages;
    if (!list->is_array()) {
        engine::Log::warning(kTag, "device.installedPackages is not a list; no packages installed");
        return packages;
    }
    // Entries that are not strings are skipped without a warning; the others keep their order.
    for (const auto& item : *list)
        if (item.is_string()) packages.push_back(item.get<std::string>());
    return packages;
}

// Overrides the language alone: with "de" set and a locale of en_US the device reports German, yet
// its culture stays "en-US" and its country still comes from the locale.
SystemLanguage languageFor(const engine::Settings& settings, const Locale& locale) {
    std::string chosen = settings.getString("device.language");
    if (chosen.empty()) return locale.systemLanguage();
    if (auto language = systemLanguageFromText(chosen)) return *language;
    engine::Log::warning(kTag, "device.language '" + chosen + "' is no known language; using the locale");
    return locale.systemLanguage();
}

}  // namespace

DesktopDevice::DesktopDevice(const engine::Settings& settings, Environment environment) {
    // An empty std::function throws when called, so the default must be in place before localeName
    // uses it.
    if (!environment)
        environment = [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
    Locale locale = Locale::parse(localeName(environment));
    info_.brand = firmwareText("sys_vendor", "Desktop");
    info_.model = firmwareText("product_name", machineName());
    info_.osText = osDescription();
    info_.language = languageFor(settings, locale);
    std::string country = settings.getString("device.networkCountry");
    // A configured country is only lower-cased, not checked for being a two-letter code.
    info_.networkCountry = country.empty() ? locale.country() : asciiLower(country);
    info_.cultureName = locale.cultureName();
    info_.online = settings.getBool("device.online", true);
    info_.installedPackages = packageList(settings);
    info_.phonePlatform = settings.getBool("platform.phone", true);
}

bool DesktopDevice::isPackageInstalled(std::string_view packageId) const {
    return std::find(info_.installedPackages.begin(), info_.installedPackages.end(), packageId) !=
           info_.installedPackages.end();
}

std::string DesktopDevice::localeName(const Environment& environment) {
    // A variable that is set but empty counts as unset: LC_ALL="" with LANG="de_DE.UTF-8" gives
    // the value of LANG. With none of them set the empty name parses to an empty locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = environment(name); value && *value) return value;
    return {};
}

}  // namespace platform
