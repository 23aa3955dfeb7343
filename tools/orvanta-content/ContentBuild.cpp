/*
 * Builds the game's content files from word sources, WordNet and an emoji font. The level build
 * reads, filters and generates each language on a pool of threads, then writes the word files and
 * one archive from a single thread in configuration order. The mini-game build filters the grid
 * words again for its own archive and adds the picture sets. The meaning build reads the finished
 * levels back, so it has to run after the level build on the same folder. A failure comes back as
 * an empty optional with the reason in *error, and files written before it stay.
 */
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
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"
#include "game/minigames/CharacterStore.h"
#include "game/minigames/DataManager.h"
#include "tools/orvanta-content/ContentReader.h"
#include "tools/orvanta-content/LevelGenerator.h"
#include "tools/orvanta-content/MeaningBuilder.h"
#include "tools/orvanta-content/PackLayout.h"
#include "tools/orvanta-content/PictureWords.h"
#include "tools/orvanta-content/WordNetPairs.h"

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
    // Each step runs only if the one before it succeeded, so testing the last one covers all four,
    // and error keeps the message of the first failure.
    auto grid = WordLists::ReadSources(lang.grid, kMaxWheelLetters, &error);
    auto bonus = grid ? WordLists::ReadSources(lang.bonus, kMaxWheelLetters, &error) : std::nullopt;
    auto names = bonus ? WordLists::ReadSources(lang.exclude, kMaxWheelLetters, &error) : std::nullopt;
    auto lists = names ? WordLists::Load(lang, &error) : std::nullopt;
    if (!lists) {
        result.generated.error = "language " + lang.code + ": " + error;
        return result;
    }
    // Grid and bonus words pass through the same names and lists, but stay separate arguments
    // because the index remembers which words came from the grid.
    WordIndex index(lang, WordIndex::Normalise(lang, *grid, *names, &*lists),
                    WordIndex::Normalise(lang, *bonus, *names, &*lists), &*lists);
    bool english = lang.index == 0;
    int count = PackLayout::LevelCount(english, lang.packs, lang.daily.lowest, config.dailyMargin);
    // Replaces the whole of generated, so the code set above serves only the early return; from
    // here on, code and error are what Generate supplies.
    result.generated = LevelGenerator(lang, index, config.seed).Generate(count);

    auto& report = result.report;
    report.code = lang.code;
    for (const auto& level : result.generated.levels.LevelItems) {
        // Counted in code points, not bytes: "STRAßE" is 6 letters although its UTF-8 form has 7
        // bytes.
        int letters = int(quelt::utils::WordText::ToCodePoints(level.words).size());
        ++report.levelsByLetters[letters];
        // report.levels is still the zero-based position of this level, so its increment has to
        // stay last. With a lowest of 3, the first three levels cannot qualify and the fourth can.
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
    // Walks the configuration, not the requested codes, so the result has the configuration's
    // order and a code given twice still yields one language.
    for (const auto& lang : config.languages)
        if (options.only.empty() || std::count(options.only.begin(), options.only.end(), lang.code))
            out.push_back(&lang);
    return out;
}

// Languages are independent and seeded each on their own, so threads do not change the bytes.
std::vector<LanguageResult> buildInParallel(const ContentConfig& config,
                                            const std::vector<const LanguageConfig*>& langs, int threads) {
    // Sized up front so that no thread makes the vector grow. Each thread writes only the slots of
    // the indexes it drew, which needs no lock and keeps the order of langs.
    std::vector<LanguageResult> results(langs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic next++ hands out each index once. With 3 languages and 2 threads, indexes 0
        // to 2 are built and the draws of 3 and 4 end the two loops.
        for (size_t i; (i = next++) < langs.size();) results[i] = buildLanguage(config, *langs[i]);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    // The workers hold references to results and next, so all must finish before this function
    // returns.
    for (auto& t : pool) t.join();
    return results;
}

bool writeFile(const std::filesystem::path& file, const std::string& data, std::string* error) {
    if (engine::writeFileAtomic(file, data)) return true;
    *error = "cannot write " + file.string();
    return false;
}

bool writeWordFiles(const std::filesystem::path& dir, const GeneratedLanguage& g, std::string* error) {
    // Both lists are enciphered before either is written, so a missing key writes neither file.
    auto bonus = WordListFile::Encipher(g.bonusLines);
    auto special = WordListFile::Encipher(g.specialLines);
    if (!bonus || !special) {
        *error = "the word-list cipher is not configured (setting cipher.secondTextKey)";
        return false;
    }
    return writeFile(ContentReader::BonusPath(dir, g.code), *bonus, error) &&
           writeFile(ContentReader::SpecialPath(dir, g.code), *special, error);
}
// Roman numerals ("XXXIX") stand in the word lists as words; they are numbers, not words to find.
// A numeral is one that reads back as it was written in the usual subtractive form.
bool romanNumeral(const std::string& upper) {
    // The amounts fall, with the subtractive pairs in their places, so one pass down the table
    // reads a numeral from left to right. "XXXIX" gives 10 + 10 + 10 + 9 = 39. "DIM" gives 501 and
    // leaves "M" over, so it is no numeral.
    static constexpr std::pair<int, std::string_view> kDigits[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    int value = 0;
    std::string_view rest = upper;
    for (const auto& [amount, digit] : kDigits)
        while (rest.starts_with(digit)) {
            value += amount;
            rest.remove_prefix(digit.size());
        }
    // An empty string ends with value 0 and is refused here; the largest value accepted is 4999.
    if (!rest.empty() || value == 0 || value >= 5000) return false;
    // Writing the value back rejects loose spellings: "IIII" reads as 4 but is written "IV". "MIX"
    // reads as 1009 and is written "MIX", so that word counts as a numeral.
    std::string written;
    for (const auto& [amount, digit] : kDigits)
        for (; value >= amount; value -= amount) written += digit;
    return written == upper;
}

// The words the mini games may show: the language's grid words (the common ones, without blocked
// words, names or abbreviations, as the levels take them) of 3 to 7 letters that the game's alphabet spells.
std::optional<std::vector<std::string>> miniWords(const LanguageConfig& lang, std::string* error) {
    auto grid = WordLists::ReadSources(lang.grid, kMaxWheelLetters, error);
    auto names = grid ? WordLists::ReadSources(lang.exclude, kMaxWheelLetters, error) : std::nullopt;
    auto lists = names ? WordLists::Load(lang, error) : std::nullopt;
    if (!lists) return std::nullopt;
    auto alphabet = CharacterStore::ForLanguage(lang.index);
    std::vector<std::string> out;
    for (const auto& w : WordIndex::Normalise(lang, *grid, *names, &*lists)) {
        // w holds code points, so both limits count letters, not bytes.
        if (w.size() < DataManager::kShortestWord || w.size() > DataManager::kLongestWord) continue;
        if (!std::all_of(w.begin(), w.end(), [&](char32_t c) { return alphabet.find(c) != alphabet.npos; }))
            continue;
        auto utf8 = quelt::utils::WordText::ToUtf8(w);
        if (!romanNumeral(utf8)) out.push_back(std::move(utf8));
    }
    return out;
}

// "L#R" lines of the pairs whose two words are both mini-game words, upper case, each pair once.
std::string pairLines(const WordPairs& pairs, const std::set<std::string>& words) {
    std::string out;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& [a, b] : pairs) {
        auto l = quelt::utils::WordText::ToUpperUtf8(a), r = quelt::utils::WordText::ToUpperUtf8(b);
        // minmax puts the two words in a fixed order, so "A#B" and "B#A" share one key in seen and
        // the first to come is written. A pair enters seen only once both words are known.
        if (!words.count(l) || !words.count(r) || !seen.insert(std::minmax(l, r)).second) continue;
        out += l + "#" + r + "\n";
    }
    return out;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}
}  // namespace

std::vector<std::string> ContentBuild::MissingSources(const ContentConfig& config) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& [file, package] : config.requiredFiles()) {
        // A file is marked as seen only when it is missing, so a source shared by several
        // languages gives one message.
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
    // Checked before any language is read, with every missing file in one message, so a single run
    // shows all that has to be installed.
    auto missing = MissingSources(config);
    if (!missing.empty()) {
        *error = missing.front();
        for (size_t i = 1; i < missing.size(); ++i) *error += "\n" + missing[i];
        return std::nullopt;
    }
    auto langs = selected(config, options, error);
    if (langs.empty()) {
        // selected leaves a message when a code is unknown; an empty result without one means that
        // no language is configured.
        if (error->empty()) *error = "no languages to build";
        return std::nullopt;
    }
    // hardware_concurrency may return 0 when it cannot tell, which the clamp turns into 1. With 16
    // hardware threads and 5 languages the pool gets min(8, 5) = 5 threads.
    int threads =
        options.threads > 0 ? options.threads : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    auto results = buildInParallel(config, langs, std::min(threads, int(langs.size())));

    std::vector<quelt::model::ArchiveEntry> entries;
    std::vector<LanguageReport> reports;
    for (auto& r : results) {
        // The first failure in configuration order ends the build. Word files of the languages
        // before it are already written by then, the archive is not.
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

std::optional<MiniGameReport> ContentBuild::BuildMiniGames(
    const ContentConfig& config, const std::filesystem::path& outDir, const std::filesystem::path& wordnetDir,
    const std::filesystem::path& emojiFont, const engine::Settings& settings, std::string* error) {
    // The font and WordNet are loaded before anything is written, so a failure to load them leaves
    // the output folder as it was.
    auto pictures = PictureWords::Frames(emojiFont, error);
    if (!pictures) return std::nullopt;
    auto icons = PictureWords::IconFrames(emojiFont, error);
    if (!icons) return std::nullopt;
    auto wordnet = WordNetPairs::Load(wordnetDir, error);
    if (!wordnet) return std::nullopt;
    MiniGameReport report;
    std::vector<quelt::model::ArchiveEntry> entries;
    for (int language : ShareClass::MiniGameLanguage) {
        auto code = std::string(quelt::model::Extensions::GetLevelLanguageName(language));
        const auto* lang = config.find(code);
        if (!lang) {
            *error = "the content configuration has no mini-game language '" + code + "'";
            return std::nullopt;
        }
        auto words = miniWords(*lang, error);
        if (!words) return std::nullopt;
        std::set<std::string> known(words->begin(), words->end());
        // The tutorial's words must be in the list of their language; a source or filter change
        // that drops one stops the build here.
        for (auto guide : DataManager::SwipeGuideWords)
            if (guide.language == language && !known.count(std::string(guide.word))) {
                *error = "the " + code + " mini-game words lack the swipe tutorial's word " +
                         std::string(guide.word);
                return std::nullopt;
            }
        // WordNet is English; the linking games are offered in English only.
        bool english = language == 0;
        // Other languages still get both entries in the archive, with empty text.
        std::string synonyms = english ? pairLines(wordnet->synonyms, known) : "";
        std::string antonyms = english ? pairLines(wordnet->antonyms, known) : "";
        if (english) {
            // pairLines ends every pair with a newline, so counting newlines counts pairs. This
            // has to happen before the texts are moved into entries below.
            report.synonyms = int(std::count(synonyms.begin(), synonyms.end(), '\n'));
            report.antonyms = int(std::count(antonyms.begin(), antonyms.end(), '\n'));
        }
        report.words[code] = int(words->size());
        entries.push_back({DataManager::EntryName(code, DataManager::kWordEntry), joinLines(*words)});
        entries.push_back({DataManager::EntryName(code, DataManager::kSynonymEntry), std::move(synonyms)});
        entries.push_back({DataManager::EntryName(code, DataManager::kAntonymEntry), std::move(antonyms)});
    }
    std::string why;
    auto archive =
        LevelArchiveWriter::Write(entries, settings.getString(LevelArchiveWriter::kPasswordSetting), &why);
    if (!archive) {
        *error = "cannot write the mini-game archive: " + why;
        return std::nullopt;
    }
    if (!writeFile(outDir / (std::string(DataManager::kArchive)), *archive, error)) return std::nullopt;

    std::vector<std::string> pictureWords;
    for (const auto& p : PictureWords::Table()) pictureWords.emplace_back(p.word);
    if (!writeFile(outDir / (std::string(DataManager::kPicWords) + ".txt"), joinLines(pictureWords), error) ||
        !SpriteBuild::WriteSet(outDir / DataManager::kPictures, *pictures, error) ||
        !SpriteBuild::WriteSet(outDir / "Sprite" / "MiniGame", *icons, error))
        return std::nullopt;
    report.pictureWords = int(pictureWords.size());
    return report;
}

std::optional<size_t> ContentBuild::BuildMeanings(const std::filesystem::path& dir,
                                                  const std::filesystem::path& wordnetDir,
                                                  const engine::Settings& settings, std::string* error) {
    auto wordnet = MeaningBuilder::Load(wordnetDir, error);
    if (!wordnet) return std::nullopt;
    auto levels = ContentReader::LoadLanguage(dir, "en", settings, error);
    if (!levels) return std::nullopt;
    // As a set, it has a word found in many levels looked up once and gives the entries in sorted
    // order.
    std::set<std::string> words;
    for (const auto& level : *levels) {
        for (const auto& p : level.levelBean.PuzzleItems)
            words.insert(quelt::utils::WordText::ToLowerUtf8(p.puzzle));
        for (const auto& b : level.bonusWords)
            if (!b.empty()) words.insert(quelt::utils::WordText::ToLowerUtf8(b));
    }
    std::vector<quelt::model::WordMeaningBean> entries;
    // Words that WordNet does not know are passed over, so the returned size can be smaller than
    // the number of words.
    for (const auto& w : words)
        if (auto bean = wordnet->Lookup(w)) entries.push_back(std::move(*bean));
    if (!writeFile(ContentReader::MeaningPath(dir), quelt::model::MeaningFile::Write(entries), error))
        return std::nullopt;
    return entries.size();
}

}  // namespace content
