#pragma once
// Builds assets/generated/: the level archive, the bonus-word and special-word files of every
// language, and the English meaning file.
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "tools/orvanta-content/LanguageConfig.h"

namespace content {

struct LanguageReport {
    std::string code;
    int levels = 0;
    std::map<int, int> levelsByLetters;  // wheel letters -> levels
    int dailyQualifying = 0;             // levels the daily draw accepts
    double seconds = 0;
};

struct MiniGameReport {
    std::map<std::string, int> words;  // language code -> mini-game words
    int synonyms = 0;                  // English pairs
    int antonyms = 0;
    int pictureWords = 0;
};

struct BuildOptions {
    std::filesystem::path outDir;
    std::vector<std::string> only;  // language codes; empty for all
    int threads = 0;                // 0: up to 8, as the machine allows
};

class ContentBuild {
public:
    // One message per word-source file that is missing, naming its Debian package.
    static std::vector<std::string> MissingSources(const ContentConfig& config);

    static std::optional<std::vector<LanguageReport>> BuildLevels(const ContentConfig& config,
                                                                  const BuildOptions& options,
                                                                  const engine::Settings& settings,
                                                                  std::string* error);
    // The mini-game word archive ("MiniGame/MimiGameSource": "{code}_mini.txt", "{code}_synonyms.txt"
    // and "{code}_antonym.txt" of each mini-game language, under the level archive's password),
    // the picture words ("MiniGame/PicWord.txt") with their pictures ("Sprite/TwoPics"), and the
    // mini-game icons ("Sprite/MiniGame").
    static std::optional<MiniGameReport> BuildMiniGames(const ContentConfig& config,
                                                        const std::filesystem::path& outDir,
                                                        const std::filesystem::path& wordnetDir,
                                                        const std::filesystem::path& emojiFont,
                                                        const engine::Settings& settings, std::string* error);
    // English grid and bonus words of the built levels with their WordNet meanings.
    static std::optional<size_t> BuildMeanings(const std::filesystem::path& dir,
                                               const std::filesystem::path& wordnetDir,
                                               const engine::Settings& settings, std::string* error);
};

}  // namespace content
