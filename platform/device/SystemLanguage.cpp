/*
 * Maps languages to their names and text back to languages. Both directions use one table indexed
 * by the enumeration's number; text that is no name is then tried as a locale.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <string>

#include "platform/common/AsciiText.h"
#include "platform/device/Locale.h"

namespace platform {
namespace {

// The order must be that of the enumeration, since the position is the number.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};
// Catches a missing or extra name, but not two names swapped.
static_assert(kNames.size() == size_t(SystemLanguage::Unknown) + 1);

}  // namespace

std::string_view systemLanguageName(SystemLanguage language) {
    auto index = size_t(language);
    // A value outside the enumeration is reported as "Unknown", the last entry.
    return index < kNames.size() ? kNames[index] : kNames.back();
}

std::optional<SystemLanguage> systemLanguageFromText(std::string_view text) {
    std::string lower = asciiLower(text);
    // The text "unknown" matches here and returns Unknown as a value; nullopt is kept for text
    // that neither step recognises.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (lower == asciiLower(kNames[i])) return SystemLanguage(i);
    auto fromLocale = Locale::parse(text).systemLanguage();
    if (fromLocale == SystemLanguage::Unknown) return std::nullopt;
    return fromLocale;
}

}  // namespace platform
