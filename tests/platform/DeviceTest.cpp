/*
 * Checks how locale names and environment variables turn into a language, a country and a culture
 * name, and how settings override what the environment gives. The table rows go straight through
 * Locale::parse, while the device tests give DesktopDevice a lookup function over a map in place
 * of the real process environment. That lookup points back at the map's owner, so a test keeps the
 * environment object alive for as long as it uses the device.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/device/DesktopDevice.h"
#include "platform/device/Locale.h"

namespace {
using platform::Locale;
using platform::SystemLanguage;

struct LocaleCase {
    const char* name;
    SystemLanguage language;
    const char* country;
    const char* culture;
};

TEST(Device, LocaleNamesGiveLanguageCountryAndCulture) {
    // Codeset and modifier are dropped, so de_DE@euro gives culture "de-DE". A numeric region
    // stays in the culture but is no country: es_419 gives "es-419" and "". A well-formed but
    // unknown language still yields both (xx_YY gives "yy" and "xx-YY"), while 12_34 yields
    // nothing.
    const LocaleCase cases[] = {
        {"en_US.UTF-8", SystemLanguage::English, "us", "en-US"},
        {"de_DE@euro", SystemLanguage::German, "de", "de-DE"},
        {"pt_BR.utf8", SystemLanguage::Portuguese, "br", "pt-BR"},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian, "no", "nb-NO"},
        {"th_TH", SystemLanguage::Thai, "th", "th-TH"},
        {"ja_JP.eucJP", SystemLanguage::Japanese, "jp", "ja-JP"},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "cn", "zh-CN"},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "tw", "zh-TW"},
        {"zh", SystemLanguage::Chinese, "", "zh"},
        {"sr_RS@latin", SystemLanguage::SerboCroatian, "rs", "sr-RS"},
        {"es_419", SystemLanguage::Spanish, "", "es-419"},
        {"fr", SystemLanguage::French, "", "fr"},
        {"en-GB", SystemLanguage::English, "gb", "en-GB"},
        {"C.UTF-8", SystemLanguage::Unknown, "", ""},
        {"POSIX", SystemLanguage::Unknown, "", ""},
        {"", SystemLanguage::Unknown, "", ""},
        {"xx_YY", SystemLanguage::Unknown, "yy", "xx-YY"},
        {"12_34", SystemLanguage::Unknown, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto locale = Locale::parse(c.name);
        EXPECT_EQ(locale.systemLanguage(), c.language);
        EXPECT_EQ(locale.country(), c.country);
        EXPECT_EQ(locale.cultureName(), c.culture);
    }
}

TEST(Device, LanguageNumbersAndNamesAreStable) {
    // Pins the numbers at three points of the enum, so a shift in the numbering between or before
    // them fails here.
    EXPECT_EQ(int(SystemLanguage::Czech), 7);
    EXPECT_EQ(int(SystemLanguage::English), 10);
    EXPECT_EQ(int(SystemLanguage::Thai), 36);
    EXPECT_EQ(platform::systemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    // The lookup accepts a name in another case and also a locale name such as ru_RU. Text it does
    // not know gives nullopt, not SystemLanguage::Unknown.
    EXPECT_EQ(platform::systemLanguageFromText("german"), SystemLanguage::German);
    EXPECT_EQ(platform::systemLanguageFromText("ru_RU"), SystemLanguage::Russian);
    EXPECT_EQ(platform::systemLanguageFromText("Klingon"), std::nullopt);
}

struct FakeEnvironment {
    std::map<std::string, std::string> values;
    // The lambda captures this, so the object must outlive the returned function, and later
    // changes to the map show through it. A missing name gives nullptr, as getenv does, which
    // keeps "unset" apart from "set but empty".
    platform::DesktopDevice::Environment lookup() const {
        return [this](const char* name) -> const char* {
            auto it = values.find(name);
            return it == values.end() ? nullptr : it->second.c_str();
        };
    }
};

TEST(Device, LocaleVariablesInPosixPrecedence) {
    // LC_ALL is present but empty and is passed over like an unset variable, so LC_MESSAGES
    // decides ahead of LANG. Once LC_ALL holds pl_PL it outranks both.
    FakeEnvironment env{{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LC_ALL", ""}}};
    EXPECT_EQ(platform::DesktopDevice::localeName(env.lookup()), "it_IT.UTF-8");
    env.values["LC_ALL"] = "pl_PL";
    EXPECT_EQ(platform::DesktopDevice::localeName(env.lookup()), "pl_PL");
    env.values.clear();
    EXPECT_EQ(platform::DesktopDevice::localeName(env.lookup()), "");
}

TEST(Device, DesktopReadsLocaleAndSettings) {
    FakeEnvironment env{{{"LANG", "sv_SE.UTF-8"}}};
    // With empty settings the language and country come from LANG, and the online and phone
    // switches default to true.
    engine::Settings defaults;
    platform::DesktopDevice plain(defaults, env.lookup());
    EXPECT_EQ(plain.language(), SystemLanguage::Swedish);
    EXPECT_EQ(plain.networkCountry(), "se");
    EXPECT_EQ(plain.cultureName(), "sv-SE");
    EXPECT_TRUE(plain.isOnline());
    EXPECT_TRUE(plain.isPhonePlatform());
    EXPECT_TRUE(plain.installedPackages().empty());
    EXPECT_FALSE(plain.brand().empty());
    EXPECT_FALSE(plain.model().empty());
    EXPECT_FALSE(plain.osText().empty());

    // These settings outrank sv_SE for language and country. "GB" comes back in lower case, and
    // the number 7 in the package list is skipped without losing its neighbours.
    engine::Settings set(nlohmann::json::parse(R"({
        "device": {"language": "Hungarian", "networkCountry": "GB", "online": false,
                   "installedPackages": ["com.example.one", 7, "com.example.two"]},
        "platform": {"phone": false}})"));
    platform::DesktopDevice configured(set, env.lookup());
    EXPECT_EQ(configured.language(), SystemLanguage::Hungarian);
    EXPECT_EQ(configured.networkCountry(), "gb");
    EXPECT_EQ(configured.cultureName(), "sv-SE");  // the culture stays the locale's
    EXPECT_FALSE(configured.isOnline());
    EXPECT_FALSE(configured.isPhonePlatform());
    EXPECT_EQ(configured.installedPackages(),
              (std::vector<std::string>{"com.example.one", "com.example.two"}));
    EXPECT_TRUE(configured.isPackageInstalled("com.example.two"));
    // Package ids match as a whole; a prefix of an installed id does not count.
    EXPECT_FALSE(configured.isPackageInstalled("com.example"));
}

TEST(Device, UnknownLanguageSettingFallsBackToLocale) {
    FakeEnvironment env{{{"LANG", "da_DK"}}};
    // "Elvish" names no known language, so the locale decides. A string where the package array
    // belongs reads as an empty list instead of raising an error.
    engine::Settings set(
        nlohmann::json::parse(R"({"device": {"language": "Elvish", "installedPackages": "x"}})"));
    platform::DesktopDevice device(set, env.lookup());
    EXPECT_EQ(device.language(), SystemLanguage::Danish);
    EXPECT_TRUE(device.installedPackages().empty());
}

}  // namespace
