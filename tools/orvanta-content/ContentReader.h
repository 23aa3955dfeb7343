#pragma once
// Reads built content back: the level list of one language from the archive, joined with its
// bonus-word and special-word lines, as the game combines them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "game/core/content/CombinedLevelBean.h"

namespace content {

class ContentReader {
public:
    static std::filesystem::path ArchivePath(const std::filesystem::path& dir);
    static std::filesystem::path BonusPath(const std::filesystem::path& dir, const std::string& code);
    static std::filesystem::path SpecialPath(const std::filesystem::path& dir, const std::string& code);
    static std::filesystem::path MeaningPath(const std::filesystem::path& dir);

    // Needs the word-list cipher configured; nullopt and `error` on any missing or bad part.
    static std::optional<std::vector<quelt::model::CombinedLevelBean>> LoadLanguage(
        const std::filesystem::path& dir, const std::string& code, const engine::Settings& settings,
        std::string* error);
};

}  // namespace content
