#pragma once
// The content description of every level language (tools/orvanta-content/languages.json): its
// letters, its word sources (Debian packages) and the level counts it needs.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct WordSourceConfig {
    std::string format;  // lines, hunspell-stems, hunspell-forms, freedict, skk
    std::vector<std::string> files;
    std::string encoding = "utf-8";
    std::string package;
    std::string tool;  // a program the format runs (unmunch), with its package
    std::string toolPackage;
};

struct DailyRule {
    int lowest = 0;  // first level index the daily draw may pick
    int letters = 0;
    int words = 0;
};

struct LanguageConfig {
    int index = 0;
    std::string code;
    std::u32string letters;
    int minLength = 3;
    bool capitalisedAreNouns = false;  // German: capitals mark nouns, not names
    int packs = 0;
    bool gridFromBonus = false;  // grid words may come from the bonus sources when needed
    int gridFromBonusMinLength = 3;  // shorter bonus-source words are too obscure for the grid
    DailyRule daily;
    std::vector<WordSourceConfig> grid, bonus, exclude;
};

struct ContentConfig {
    unsigned long long seed = 0;
    int dailyMargin = 100;  // levels a language has past its daily draw's lowest index
    std::vector<LanguageConfig> languages;

    const LanguageConfig* find(std::string_view code) const;
    // Every (file, package) pair the sources read, for the missing-package check.
    std::vector<std::pair<std::string, std::string>> requiredFiles() const;
    // Nullopt and `error` when the file is missing or malformed.
    static std::optional<ContentConfig> Load(const std::filesystem::path& file, std::string* error);
};

}  // namespace content
