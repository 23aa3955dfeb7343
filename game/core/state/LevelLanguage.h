#pragma once
// The 17 languages of the game. One index selects both the interface language and the level
// language; the table below holds everything that varies by language.
#include <array>
#include <string_view>

namespace quelt::model {

enum class LevelLanguage { EN, DE, FR, IT, ES, NL, DA, PT, PL, SE, HU, CS, NO, FI, RU, TH, JP };

inline constexpr int kLanguageCount = 17;

struct LanguageRow {
    std::string_view name;        // suffix of per-language keys, interface-text language
    std::string_view code;        // level entries, word-list folders and files
    std::string_view serverCode;  // level fields of the save record
    int packs;
    bool daily;
    bool miniGames;
};

inline constexpr std::array<LanguageRow, kLanguageCount> kLanguages{{
    {"English", "en", "us", 74, true, true},
    {"German", "de", "de", 48, true, true},
    {"French", "fr", "fr", 39, true, true},
    {"Italy", "it", "it", 31, false, false},
    {"Spain", "es", "es", 31, true, true},
    {"Holland", "nl", "nl", 31, false, false},
    {"Denmark", "da", "da", 31, false, false},
    {"Portugal", "pt", "pt", 31, true, true},
    {"Poland", "pl", "pl", 31, true, false},
    {"Sweden", "se", "se", 31, false, false},
    {"Hungary", "hu", "hu", 31, true, false},
    {"Czech", "cs", "cs", 31, false, false},
    {"Norge", "no", "no", 31, false, false},
    {"Finland", "fi", "fi", 31, false, false},
    {"Russian", "ru", "ru", 31, false, false},
    {"Thai", "th", "th", 31, false, false},
    {"Japanese", "jp", "jp", 31, false, false},
}};

constexpr bool IsLanguageIndex(int index) {
    return index >= 0 && index < kLanguageCount;
}

class Extensions {
public:
    // Any index outside 1..16 is English ("en").
    static std::string_view GetLevelLanguageName(int language);
    static std::string_view GetLevelLanguageName(LevelLanguage language) {
        return GetLevelLanguageName(static_cast<int>(language));
    }
    // As the level code, except English, which the save server calls "us".
    static std::string_view GetLevelLanguageNameForServer(int language);
    static std::string_view GetLevelLanguageNameForServer(LevelLanguage language) {
        return GetLevelLanguageNameForServer(static_cast<int>(language));
    }
};

}  // namespace quelt::model
