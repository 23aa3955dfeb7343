// Walks every level of every language in assets/generated and checks the level rules.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Settings.h"
#include "engine/files/DataFolder.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordListFile.h"
#include "game/core/util/SafetyUtils.h"
#include "tests/tools/LevelRules.h"
#include "tools/orvanta-content/ContentReader.h"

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

engine::Settings shippedSettings() {
    engine::Settings s;
    s.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json");
    quelt::utils::SafetyUtils::Configure(s);
    return s;
}

size_t lineCount(const std::filesystem::path& file) {
    auto text = engine::readFile(file);
    auto lines = text ? quelt::model::WordListFile::Decipher(*text) : std::nullopt;
    return lines ? lines->size() : 0;
}

class GeneratedContent : public testing::TestWithParam<LanguageRules> {};

TEST_P(GeneratedContent, EveryLevelKeepsTheRules) {
    const auto& rules = GetParam();
    auto settings = shippedSettings();
    std::string error;
    auto levels = content::ContentReader::LoadLanguage(kGenerated, rules.code, settings, &error);
    ASSERT_TRUE(levels) << rules.code << ": " << error;
    auto problems = content_checks::CheckLanguage(rules, *levels,
                                                  lineCount(content::ContentReader::BonusPath(kGenerated, rules.code)),
                                                  lineCount(content::ContentReader::SpecialPath(kGenerated, rules.code)));
    for (size_t i = 0; i < problems.size() && i < 20; ++i) ADD_FAILURE() << problems[i];
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems in " << rules.code;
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
        EXPECT_TRUE(words.insert(e.Word).second) << e.Word << " twice";
        EXPECT_FALSE(e.PartOfSpeechMeanings.empty()) << e.Word;
    }
    EXPECT_TRUE(words.count("cat"));
}

}  // namespace
