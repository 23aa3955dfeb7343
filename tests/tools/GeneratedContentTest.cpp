// Walks every level of every language in assets/generated and checks the level rules.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Settings.h"
#include "engine/files/DataFolder.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordListFile.h"
#include "game/core/util/SafetyUtils.h"
#include "game/core/util/WordText.h"
#include "tests/tools/LevelRules.h"
#include "tools/orvanta-content/ContentReader.h"
#include "tools/orvanta-content/LevelGenerator.h"
#include "tools/orvanta-content/WordLists.h"
#include "tools/orvanta-content/WordReport.h"

namespace {
using content_checks::LanguageRules;

const std::string kGenerated = std::string(ORVANTA_ASSETS_DIR) + "/generated";

// Shown levels per language and the daily draw's lowest index, letters and words.
const std::vector<LanguageRules> kLanguages = {
    {"en", true, 1915, 403, 7, 10}, {"de", false, 995, 161, 7, 10}, {"fr", false, 725, 91, 7, 10},
    {"it", false, 485, 83, 7, 10},  {"es", false, 485, 94, 7, 10},  {"nl", false, 485, 177, 7, 10},
    {"da", false, 485, 205, 7, 10}, {"pt", false, 485, 500, 7, 10}, {"pl", false, 485, 64, 6, 6},
    {"se", false, 485, 182, 7, 10}, {"hu", false, 485, 611, 7, 10}, {"cs", false, 485, 43, 6, 6},
    {"no", false, 485, 71, 6, 6},   {"fi", false, 485, 57, 6, 6},   {"ru", false, 485, 26, 6, 6},
    {"th", false, 485, 243, 6, 9},  {"jp", false, 485, 600, 7, 10},
};

// Besides returning the settings, this passes them to SafetyUtils through a static call. Keep the
// call ahead of any reading of level files, as the tests here do: lineCount takes no settings of
// its own.
engine::Settings shippedSettings() {
    engine::Settings s;
    s.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json");
    quelt::utils::SafetyUtils::Configure(s);
    return s;
}

// A file that cannot be read and one that Decipher refuses both count as 0 lines, so CheckLanguage
// reports a mismatch with the number of levels instead of the test stopping here.
size_t lineCount(const std::filesystem::path& file) {
    auto text = engine::readFile(file);
    auto lines = text ? quelt::model::WordListFile::Decipher(*text) : std::nullopt;
    return lines ? lines->size() : 0;
}

class GeneratedContent : public testing::TestWithParam<LanguageRules> {};

// Hands the loaded levels of one language to CheckLanguage, with the line counts of the bonus and
// special word files. Those counts come from the files themselves, so they do not depend on how
// the loader attached words to levels.
TEST_P(GeneratedContent, EveryLevelKeepsTheRules) {
    const auto& rules = GetParam();
    auto settings = shippedSettings();
    std::string error;
    auto levels = content::ContentReader::LoadLanguage(kGenerated, rules.code, settings, &error);
    ASSERT_TRUE(levels) << rules.code << ": " << error;
    auto problems = content_checks::CheckLanguage(
        rules, *levels, lineCount(content::ContentReader::BonusPath(kGenerated, rules.code)),
        lineCount(content::ContentReader::SpecialPath(kGenerated, rules.code)));
    // Prints at most 20 messages so that one broken rule does not flood the log. The check after
    // the loop still fails with the full count: 300 problems show as 20 messages and the number
    // 300.
    for (size_t i = 0; i < problems.size() && i < 20; ++i) ADD_FAILURE() << problems[i];
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems in " << rules.code;
}

// Loads the configuration on the first call and keeps it for the whole run, since BuiltLanguage
// holds a bare pointer obtained from it. A failed load is reported in the test that called first;
// later calls get the same empty configuration.
const content::ContentConfig& contentConfig() {
    static const content::ContentConfig config = [] {
        std::string error;
        auto c = content::ContentConfig::Load(
            std::string(ORVANTA_ASSETS_DIR) + "/../tools/orvanta-content/languages.json", &error);
        EXPECT_TRUE(c) << error;
        return c.value_or(content::ContentConfig{});
    }();
    return config;
}

// A language's built levels with its configuration and word lists.
struct BuiltLanguage {
    const content::LanguageConfig* lang = nullptr;
    std::vector<quelt::model::CombinedLevelBean> levels;
    // Empty until loadBuilt succeeds, so it is dereferenced only after that.
    std::optional<content::WordLists> lists;
};

// Returns void and fills `out` because the ASSERT macros leave a function with a bare return. They
// end only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE; without it a test
// would go on with a null `lang` or empty `lists`.
void loadBuilt(const std::string& code, BuiltLanguage& out) {
    out.lang = contentConfig().find(code);
    ASSERT_TRUE(out.lang) << code;
    auto settings = shippedSettings();
    std::string error;
    auto levels = content::ContentReader::LoadLanguage(kGenerated, code, settings, &error);
    ASSERT_TRUE(levels) << code << ": " << error;
    out.levels = std::move(*levels);
    out.lists = content::WordLists::Load(*out.lang, &error);
    ASSERT_TRUE(out.lists) << code << ": " << error;
}

// No blocked word, abbreviation or name anywhere in a level, and every grid within the rarity
// its level allows.
TEST_P(GeneratedContent, EveryLevelUsesWordsPlayersKnow) {
    const auto& rules = GetParam();
    BuiltLanguage built;
    ASSERT_NO_FATAL_FAILURE(loadBuilt(rules.code, built));
    const auto* lang = built.lang;
    const auto* levels = &built.levels;
    const auto& lists = built.lists;
    EXPECT_EQ(lists->HasFrequency(), rules.code != "jp");
    std::vector<std::string> problems;
    for (size_t i = 0; i < levels->size(); ++i) {
        const auto& level = (*levels)[i];
        std::string where = "language " + rules.code + " level " + std::to_string(i + 1) + ": ";
        // Gathers bonus, special and grid words for the checks after the grid loop. A special word
        // that is also in the grid is listed twice, so a blocked one gives two messages.
        std::vector<std::string> words = level.bonusWords;
        if (level.specialWord) words.push_back(*level.specialWord);
        auto rarity = content::LevelGenerator::RarityFor(*lang, int(i), int(levels->size()));
        int rare = 0;
        for (const auto& p : level.levelBean.PuzzleItems) {
            words.push_back(p.puzzle);
            uint32_t rank = lists->RankOf(quelt::utils::WordText::ToCodePoints(p.puzzle));
            // The second half runs only for a word past maxRank, so `rare` counts just those. With
            // rareWords 1, the first such word brings `rare` to 1 and passes; the second brings it
            // to 2 and is reported.
            if (rank > rarity.maxRank && ++rare > rarity.rareWords)
                problems.push_back(where + "grid word " + p.puzzle +
                                   " is rarer than the level allows (rank " +
                                   (rank == content::kUnranked ? std::string("none") : std::to_string(rank)) +
                                   ", limit " + std::to_string(rarity.maxRank) + " but for " +
                                   std::to_string(rarity.rareWords) + " words)");
        }
        for (const auto& w : words) {
            // An empty entry is no word to look up; the length rule in CheckLevel is what catches
            // an empty bonus word.
            if (w.empty()) continue;
            auto upper = quelt::utils::WordText::ToCodePoints(w);
            if (lists->IsBlocked(upper)) problems.push_back(where + "blocked word " + w);
            if (lists->IsAbbreviation(upper)) problems.push_back(where + "abbreviation " + w);
            if (lists->IsExcludedName(upper)) problems.push_back(where + "name " + w);
        }
    }
    for (size_t i = 0; i < problems.size() && i < 20; ++i) ADD_FAILURE() << problems[i];
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems in " << rules.code;
}

// Over the whole level list no block of 100 levels is easier than the one before it.
TEST_P(GeneratedContent, DifficultyNeverDrops) {
    const auto& rules = GetParam();
    BuiltLanguage built;
    ASSERT_NO_FATAL_FAILURE(loadBuilt(rules.code, built));
    auto report = content::WordReport::Measure(*built.lang, *built.lists, {}, built.levels);
    // The comparison after the loop reads blocks[1], and with four blocks the last one lies at
    // least two steps beyond it.
    ASSERT_GE(report.blocks.size(), 4u);
    for (size_t b = 1; b < report.blocks.size(); ++b) {
        const auto &before = report.blocks[b - 1], &now = report.blocks[b];
        // A short block covers too few levels for a fair step-by-step comparison. It still counts
        // in the check after the loop, which reads back().
        if (now.levels < content::WordReport::kBlockSize) break;  // the last, shorter block
        std::string which = rules.code + " levels " + std::to_string(now.firstLevel) + "-" +
                            std::to_string(now.firstLevel + now.levels - 1);
        // Lets equal values pass when floating-point arithmetic leaves them a last digit apart; it
        // is far too small to hide a real drop.
        constexpr double kRounding = 1e-9;
        EXPECT_GE(now.wheelLetters + kRounding, before.wheelLetters) << which << ": smaller wheels";
        EXPECT_GE(now.gridWords + kRounding, before.gridWords) << which << ": fewer words";
        EXPECT_GE(now.longestWord + kRounding, before.longestWord) << which << ": shorter words";
    }
    // Harder at the end than at the start, not only level.
    EXPECT_GT(report.blocks.back().gridWords, report.blocks[1].gridWords + 1.0) << rules.code;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, GeneratedContent, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageRules>& info) { return info.param.code; });

TEST(GeneratedContent, EnglishMeaningsCoverTheLevelsWords) {
    auto text = engine::readFile(content::ContentReader::MeaningPath(kGenerated));
    ASSERT_TRUE(text);
    auto entries = quelt::model::MeaningFile::Read(*text);
    ASSERT_TRUE(entries);
    EXPECT_GT(entries->size(), 5000u);
    std::set<std::string> words;
    for (const auto& e : *entries) {
        // insert gives false for a word already seen, so a repeated entry is named. The set serves
        // again below to look up grid words.
        EXPECT_TRUE(words.insert(e.Word).second) << e.Word << " twice";
        EXPECT_FALSE(e.PartOfSpeechMeanings.empty()) << e.Word;
    }
    // The first levels use everyday words, which WordNet nearly all explains.
    engine::Settings settings = shippedSettings();
    std::string error;
    auto levels = content::ContentReader::LoadLanguage(kGenerated, "en", settings, &error);
    ASSERT_TRUE(levels) << error;
    int gridWords = 0, explained = 0;
    for (size_t i = 0; i < 100 && i < levels->size(); ++i) {
        for (const auto& p : (*levels)[i].levelBean.PuzzleItems) {
            ++gridWords;
            // Grid words are upper case, so each is converted to lower case before the lookup;
            // count adds 1 or 0.
            explained += int(words.count(quelt::utils::WordText::ToLowerUtf8(p.puzzle)));
        }
    }
    // More than nine tenths, in whole numbers: of 500 grid words, 450 explained fail (4500 against
    // 4500) and 451 pass. No grid words at all also fails, as 0 is not greater than 0.
    EXPECT_GT(explained * 10, gridWords * 9) << explained << " of " << gridWords;
}

}  // namespace
