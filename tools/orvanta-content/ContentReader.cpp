/*
 * Loads one language's built levels and joins them with their bonus and special words.
 * LoadLanguage opens the password-protected archive, parses the language's entry, deciphers the
 * two line files and matches their lines to levels by position. The path methods fix where these
 * files lie below a directory, and the pack commands use them for writing, so a changed path moves
 * both sides together. The word-list cipher must be configured before loading.
 */
#include "tools/orvanta-content/ContentReader.h"

#include "engine/files/DataFolder.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/content/LevelFileBean.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordListFile.h"
#include "tools/orvanta-content/PasswordZipReader.h"

namespace content {
namespace {
using quelt::model::CombinedLevelBean;
using quelt::model::WordListFile;

// Keeps empty pieces, so n separators give n + 1 parts: "a;;b" gives {"a", "", "b"} and an empty
// string gives {""}. The result therefore has at least one element.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = s.find(sep, start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// Deciphers a whole file into lines. Errors name the file, since the caller reads two of them.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file, std::string* error) {
    auto text = engine::readFile(file);
    if (!text) {
        *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::string why;
    auto lines = WordListFile::Decipher(*text, &why);
    if (!lines) *error = file.string() + " does not decipher: " + why;
    return lines;
}
}  // namespace

std::filesystem::path ContentReader::ArchivePath(const std::filesystem::path& dir) {
    return dir / quelt::model::LevelArchiveWriter::kResourceName;
}
std::filesystem::path ContentReader::BonusPath(const std::filesystem::path& dir, const std::string& code) {
    return dir / "quelt" / "level" / code / "bonus_words";
}
std::filesystem::path ContentReader::SpecialPath(const std::filesystem::path& dir, const std::string& code) {
    return dir / "quelt" / "level" / code / "special_words";
}
std::filesystem::path ContentReader::MeaningPath(const std::filesystem::path& dir) {
    return dir / quelt::model::MeaningFile::kPath;
}

// Any failure returns nullopt with the reason in `error`; partly loaded levels are not returned.
std::optional<std::vector<CombinedLevelBean>> ContentReader::LoadLanguage(const std::filesystem::path& dir,
                                                                          const std::string& code,
                                                                          const engine::Settings& settings,
                                                                          std::string* error) {
    auto bytes = engine::readFile(ArchivePath(dir));
    if (!bytes) {
        *error = "cannot read " + ArchivePath(dir).string();
        return std::nullopt;
    }
    auto zip = PasswordZipReader::Open(std::move(*bytes),
                                       settings.getString(quelt::model::LevelArchiveWriter::kPasswordSetting), error);
    if (!zip) return std::nullopt;
    std::string entryName = quelt::model::LevelArchiveWriter::EntryName(code);
    // Checked apart from Read so that a language missing from the archive gets its own message.
    if (!zip->Has(entryName)) {
        *error = "the level archive has no levels for language '" + code + "' (no entry " + entryName + ")";
        return std::nullopt;
    }
    auto entry = zip->Read(entryName, error);
    if (!entry) return std::nullopt;
    std::string why;
    auto file = quelt::model::LevelFileBean::FromJson(*entry, &why);
    if (!file) {
        *error = "level list of " + code + ": " + why;
        return std::nullopt;
    }
    auto bonus = readLines(BonusPath(dir, code), error);
    // Read only if the bonus lines loaded, so testing `special` covers both files and `error`
    // keeps the first reason.
    auto special = bonus ? readLines(SpecialPath(dir, code), error) : std::nullopt;
    if (!special) return std::nullopt;

    std::vector<CombinedLevelBean> levels;
    // Moves the levels out of `file`, whose items must not be used afterwards.
    for (auto& level : file->LevelItems) levels.push_back({std::move(level), {}, std::nullopt});
    // Line n belongs to level n. Surplus lines are ignored, and levels beyond the last line keep
    // no bonus words.
    for (size_t n = 0; n < bonus->size() && n < levels.size(); ++n) {
        auto parts = split((*bonus)[n], '-');
        // The words are the part after the first dash: "x-ab;cd" gives {"ab", "cd"}. For "x-" that
        // part is empty and is skipped, because split would turn it into one empty word.
        if (parts.size() >= 2 && !parts[1].empty()) levels[n].bonusWords = split(parts[1], ';');
    }
    for (size_t n = 0; n < special->size() && n < levels.size(); ++n) {
        auto parts = split((*special)[n], '-');
        // Unlike the bonus line, an empty part is kept: "x-" gives an empty special word, while a
        // line without a dash leaves it unset.
        if (parts.size() >= 2) levels[n].specialWord = parts[1];
    }
    return levels;
}

}  // namespace content
