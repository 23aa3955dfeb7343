#include "tools/orvanta-content/ContentBuild.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "engine/files/DataFolder.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordListFile.h"
#include "game/core/util/WordText.h"
#include "tools/orvanta-content/ContentReader.h"
#include "tools/orvanta-content/LevelGenerator.h"
#include "tools/orvanta-content/MeaningBuilder.h"
#include "tools/orvanta-content/PackLayout.h"

namespace content {
namespace {
using quelt::model::LevelArchiveWriter;
using quelt::model::WordListFile;

struct LanguageResult {
    GeneratedLanguage generated;
    LanguageReport report;
};

LanguageResult buildLanguage(const ContentConfig& config, const LanguageConfig& lang) {
    auto start = std::chrono::steady_clock::now();
    LanguageResult result;
    result.generated.code = lang.code;
    std::string error;
    auto grid = WordLists::ReadSources(lang.grid, kMaxWheelLetters, &error);
    auto bonus = grid ? WordLists::ReadSources(lang.bonus, kMaxWheelLetters, &error) : std::nullopt;
    auto names = bonus ? WordLists::ReadSources(lang.exclude, kMaxWheelLetters, &error) : std::nullopt;
    auto lists = names ? WordLists::Load(lang, &error) : std::nullopt;
    if (!lists) {
        result.generated.error = "language " + lang.code + ": " + error;
        return result;
    }
    WordIndex index(lang, WordIndex::Normalise(lang, *grid, *names, &*lists),
                    WordIndex::Normalise(lang, *bonus, *names, &*lists), &*lists);
    bool english = lang.index == 0;
    int count = PackLayout::LevelCount(english, lang.packs, lang.daily.lowest, config.dailyMargin);
    result.generated = LevelGenerator(lang, index, config.seed).Generate(count);

    auto& report = result.report;
    report.code = lang.code;
    for (const auto& level : result.generated.levels.LevelItems) {
        int letters = int(quelt::utils::WordText::ToCodePoints(level.words).size());
        ++report.levelsByLetters[letters];
        if (report.levels >= lang.daily.lowest && letters >= lang.daily.letters &&
            int(level.PuzzleItems.size()) >= lang.daily.words)
            ++report.dailyQualifying;
        ++report.levels;
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

std::vector<const LanguageConfig*> selected(const ContentConfig& config, const BuildOptions& options,
                                            std::string* error) {
    std::vector<const LanguageConfig*> out;
    for (const auto& code : options.only) {
        const auto* lang = config.find(code);
        if (!lang) {
            *error = "unknown language code '" + code + "'";
            return {};
        }
    }
    for (const auto& lang : config.languages)
        if (options.only.empty() || std::count(options.only.begin(), options.only.end(), lang.code))
            out.push_back(&lang);
    return out;
}

// Languages are independent and seeded each on their own, so threads do not change the bytes.
std::vector<LanguageResult> buildInParallel(const ContentConfig& config,
                                            const std::vector<const LanguageConfig*>& langs, int threads) {
    std::vector<LanguageResult> results(langs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < langs.size();) results[i] = buildLanguage(config, *langs[i]);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    return results;
}

bool writeFile(const std::filesystem::path& file, const std::string& data, std::string* error) {
    if (engine::writeFileAtomic(file, data)) return true;
    *error = "cannot write " + file.string();
    return false;
}

bool writeWordFiles(const std::filesystem::path& dir, const GeneratedLanguage& g, std::string* error) {
    auto bonus = WordListFile::Encipher(g.bonusLines);
    auto special = WordListFile::Encipher(g.specialLines);
    if (!bonus || !special) {
        *error = "the word-list cipher is not configured (setting cipher.secondTextKey)";
        return false;
    }
    return writeFile(ContentReader::BonusPath(dir, g.code), *bonus, error) &&
           writeFile(ContentReader::SpecialPath(dir, g.code), *special, error);
}
}  // namespace

std::vector<std::string> ContentBuild::MissingSources(const ContentConfig& config) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& [file, package] : config.requiredFiles()) {
        if (std::filesystem::exists(file) || !seen.insert(file).second) continue;
        bool npm = file.starts_with((DataCacheDir() / "npm").string());
        out.push_back(
            "word source " + file + " is missing: " +
            (npm ? "run scripts/setup-deps, which fetches the npm package " + package + " into the data cache"
                 : "install the Debian package " + package +
                       " (scripts/setup-deps installs every content package)"));
    }
    return out;
}

std::optional<std::vector<LanguageReport>> ContentBuild::BuildLevels(const ContentConfig& config,
                                                                     const BuildOptions& options,
                                                                     const engine::Settings& settings,
                                                                     std::string* error) {
    auto missing = MissingSources(config);
    if (!missing.empty()) {
        *error = missing.front();
        for (size_t i = 1; i < missing.size(); ++i) *error += "\n" + missing[i];
        return std::nullopt;
    }
    auto langs = selected(config, options, error);
    if (langs.empty()) {
        if (error->empty()) *error = "no languages to build";
        return std::nullopt;
    }
    int threads =
        options.threads > 0 ? options.threads : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    auto results = buildInParallel(config, langs, std::min(threads, int(langs.size())));

    std::vector<quelt::model::ArchiveEntry> entries;
    std::vector<LanguageReport> reports;
    for (auto& r : results) {
        if (!r.generated.error.empty()) {
            *error = r.generated.error;
            return std::nullopt;
        }
        entries.push_back({LevelArchiveWriter::EntryName(r.generated.code), r.generated.levels.ToJson()});
        if (!writeWordFiles(options.outDir, r.generated, error)) return std::nullopt;
        reports.push_back(r.report);
    }
    std::string why;
    auto archive =
        LevelArchiveWriter::Write(entries, settings.getString(LevelArchiveWriter::kPasswordSetting), &why);
    if (!archive) {
        *error = "cannot write the level archive: " + why;
        return std::nullopt;
    }
    if (!writeFile(ContentReader::ArchivePath(options.outDir), *archive, error)) return std::nullopt;
    return reports;
}

std::optional<size_t> ContentBuild::BuildMeanings(const std::filesystem::path& dir,
                                                  const std::filesystem::path& wordnetDir,
                                                  const engine::Settings& settings, std::string* error) {
    auto wordnet = MeaningBuilder::Load(wordnetDir, error);
    if (!wordnet) return std::nullopt;
    auto levels = ContentReader::LoadLanguage(dir, "en", settings, error);
    if (!levels) return std::nullopt;
    std::set<std::string> words;
    for (const auto& level : *levels) {
        for (const auto& p : level.levelBean.PuzzleItems)
            words.insert(quelt::utils::WordText::ToLowerUtf8(p.puzzle));
        for (const auto& b : level.bonusWords)
            if (!b.empty()) words.insert(quelt::utils::WordText::ToLowerUtf8(b));
    }
    std::vector<quelt::model::WordMeaningBean> entries;
    for (const auto& w : words)
        if (auto bean = wordnet->Lookup(w)) entries.push_back(std::move(*bean));
    if (!writeFile(ContentReader::MeaningPath(dir), quelt::model::MeaningFile::Write(entries), error))
        return std::nullopt;
    return entries.size();
}

}  // namespace content
