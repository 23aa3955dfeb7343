/*
 * Splits a locale name into language and territory and derives the reported values from these two
 * strings. parse normalises the case, and the other methods rely on that, since they compare with
 * lower-case codes and upper-case territories. A name that fails the checks gives empty strings,
 * which the other methods turn into Unknown or empty text.
 */
#include "platform/device/Locale.h"

#include <algorithm>
#include <cctype>

#include "platform/common/AsciiText.h"

namespace platform {
namespace {

// One row of the table that systemLanguage searches. Codes must be lower case to match, and
// several may lead to one language, as "no", "nb" and "nn" do. "zh" has no row because it is
// handled before the search.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes (two-letter, and the older or three-letter ones glibc still uses).
constexpr LanguageCode kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// Chinese is told apart by territory: the traditional script is used in Taiwan, Hong Kong and Macau.
SystemLanguage chineseFor(std::string_view territory) {
    // A bare "zh" does not say which script is meant, so it gets the general value.
    if (territory.empty()) return SystemLanguage::Chinese;
    if (territory == "TW" || territory == "HK" || territory == "MO")
        return SystemLanguage::ChineseTraditional;
    // Every other territory counts as simplified, "CN" and "SG" alike.
    return SystemLanguage::ChineseSimplified;
}

// True for empty text as well, so callers test the length or emptiness themselves.
bool isLetters(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// A country ("BR") or a numeric region ("419", as in "es_419").
bool isTerritory(std::string_view s) {
    if (s.size() == 2) return isLetters(s);
    return s.size() == 3 && std::all_of(s.begin(), s.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

Locale Locale::parse(std::string_view name) {
    // language[_territory][.codeset][@modifier]; "-" is accepted too, as culture names use it.
    name = name.substr(0, name.find_first_of(".@"));
    // For "pt_BR.UTF-8@euro" the line above leaves "pt_BR"; the separator is at 2, which gives
    // "pt" and "BR". Without a separator npos makes the whole name the language.
    auto separator = name.find_first_of("_-");
    std::string_view language = name.substr(0, separator);
    std::string_view territory =
        separator == std::string_view::npos ? std::string_view{} : name.substr(separator + 1);
    Locale locale;
    // "C", "POSIX" and anything else that is no language code leave the locale empty.
    if (language.size() < 2 || language.size() > 3 || !isLetters(language)) return locale;
    locale.language = asciiLower(language);
    // A territory of another shape is dropped while the language is kept, so "de_" still gives
    // German.
    if (isTerritory(territory)) locale.territory = asciiUpper(territory);
    return locale;
}

// An empty language matches no row and so ends as Unknown, like a code the table lacks.
SystemLanguage Locale::systemLanguage() const {
    if (language == "zh") return chineseFor(territory);
    for (const auto& entry : kLanguages)
        if (entry.code == language) return entry.language;
    return SystemLanguage::Unknown;
}

std::string Locale::country() const {
    // Numeric regions are no country: "es_419" gives an empty country here, though cultureName
    // still reports "es-419".
    if (territory.empty() || !isLetters(territory)) return {};
    return asciiLower(territory);
}

std::string Locale::cultureName() const {
    if (language.empty()) return {};
    return territory.empty() ? language : language + "-" + territory;
}

}  // namespace platform
