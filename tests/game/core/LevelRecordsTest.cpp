/*
 * Pins the stored text of the game's content records by round trip: levels and meanings as JSON,
 * word lists as enciphered lines, plus the code point conversions for words. Expected texts are
 * also spelled out, so a writer and reader that changed together would still be caught. The
 * readers give back a value that tests false on bad input and can put the reason into a string
 * passed by the caller.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "game/core/content/LevelFileBean.h"
#include "game/core/content/MeaningFile.h"
#include "game/core/content/WordListFile.h"
#include "game/core/util/SafetyUtils.h"
#include "game/core/util/WordText.h"

namespace {
using namespace quelt::model;

// A level's numbers are rowLength, columnLength and order; a word's are row, column and direction.
// TAE therefore runs down from the same T that TEA starts with, and the second level brings in
// letters outside ASCII.
LevelFileBean sampleLevels() {
    LevelFileBean file;
    file.LevelItems.push_back({3, 3, 1, "AET", {{0, 0, 0, "TEA"}, {0, 0, 1, "TAE"}}});
    file.LevelItems.push_back({2, 4, 2, "ÖLÜß", {{1, 0, 0, "ÖLÜß"}}});
    return file;
}

TEST(LevelFileBean, WritesTheFieldsInStoredOrderAndReadsThemBack) {
    auto file = sampleLevels();
    std::string json = file.ToJson();
    EXPECT_TRUE(json.starts_with(R"({"LevelItems":[{"rowLength":3,"columnLength":3,"order":1,"words":"AET",)"
                                 R"("PuzzleItems":[{"row":0,"column":0,"direction":0,"puzzle":"TEA"},)"))
        << json;
    auto back = LevelFileBean::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, file);
    EXPECT_TRUE(back->LevelItems[0].PuzzleItems[1].IsVertical());
    EXPECT_FALSE(back->LevelItems[0].PuzzleItems[0].IsVertical());
}

TEST(LevelFileBean, ToleratesMissingFieldsAndRejectsBadInput) {
    auto sparse = LevelFileBean::FromJson(R"({"LevelItems":[{"words":"AB","PuzzleItems":[{"puzzle":"AB","direction":2}]}]})");
    ASSERT_TRUE(sparse);
    const auto& item = sparse->LevelItems.at(0).PuzzleItems.at(0);
    EXPECT_EQ(item.row, 0);
    EXPECT_FALSE(item.IsVertical());  // only 1 is vertical
    EXPECT_TRUE(LevelFileBean::FromJson("{}")->LevelItems.empty());
    // A missing field falls back to a default, but a field of the wrong type, a root that is no
    // object or broken JSON fails the whole read.
    for (std::string bad : {"", "{", "[1,2]", R"({"LevelItems":[{"rowLength":"three"}]})", R"({"LevelItems":7})"}) {
        std::string why;
        EXPECT_FALSE(LevelFileBean::FromJson(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST(WordListFile, LinesFollowTheLabelDashWordsForm) {
    EXPECT_EQ(WordListFile::BonusLine("12", {"CAT", "ACT"}), "12-CAT;ACT");
    EXPECT_EQ(WordListFile::BonusLine("13", {}), "13-");
    EXPECT_EQ(WordListFile::SpecialLine("14", std::string("TEA")), "14-TEA");
    EXPECT_EQ(WordListFile::SpecialLine("15", std::nullopt), "15");
    // Both \r and \n end a line and empty pieces are dropped, so the run \n\n\r between b and c
    // leaves no blank entry.
    EXPECT_EQ(WordListFile::SplitLines("a\r\nb\n\n\rc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(WordListFile, EnciphersAndDeciphersWithTheShippedKey) {
    engine::Settings settings;
    ASSERT_TRUE(settings.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json"));
    // Encipher and Decipher take no key argument, so the key has to be configured before either is
    // called.
    ASSERT_TRUE(quelt::utils::SafetyUtils::Configure(settings));
    std::vector<std::string> lines{"1-CAT;ACT", "2-", "3-ÖL;ÜL"};
    auto text = WordListFile::Encipher(lines);
    ASSERT_TRUE(text);
    EXPECT_EQ(WordListFile::Decipher(*text), lines);
    std::string why;
    EXPECT_FALSE(WordListFile::Decipher("plain text", &why));
    EXPECT_FALSE(why.empty());
}

TEST(MeaningFile, IsABareArrayOfWordsWithTheirMeanings) {
    std::vector<WordMeaningBean> entries{{"cat", {{"noun", {"feline mammal", "a spiteful woman"}}}},
                                         {"run", {{"verb", {"move fast"}}, {"noun", {"a score in baseball"}}}}};
    std::string text = MeaningFile::Write(entries);
    EXPECT_TRUE(text.starts_with(R"([{"Word":"cat","PartOfSpeechMeanings":[{"PartOfSpeech":"noun",)")) << text;
    EXPECT_EQ(MeaningFile::Read(text), entries);
    EXPECT_TRUE(MeaningFile::Read("[]")->empty());
    EXPECT_FALSE(MeaningFile::Read(R"({"Word":"x"})"));
}

TEST(WordText, UpperCasesPerCodePointWithoutCulture) {
    using quelt::utils::WordText;
    struct Case {
        const char* in;
        const char* out;
    };
    // One code point maps to one code point: ß stays because its capital form SS would be two, and
    // i becomes a plain I, not the dotted Turkish one.
    for (auto c : {Case{"straße", "STRAßE"}, Case{"istanbul", "ISTANBUL"}, Case{"ёлка", "ЁЛКА"},
                   Case{"ก่า", "ก่า"}, Case{"ねこ", "ねこ"}, Case{"ĳs", "ĲS"}})
        EXPECT_EQ(WordText::ToUpperUtf8(c.in), c.out) << c.in;
    EXPECT_EQ(WordText::ToCodePoints("ก่า").size(), 3u);  // the tone mark is a letter of its own
    // The byte 0xFF cannot occur in UTF-8; it becomes one replacement character and its neighbours
    // survive.
    EXPECT_EQ(WordText::ToCodePoints("a\xffz"), std::u32string(U"a\uFFFDz"));
    EXPECT_EQ(WordText::ToUtf8(WordText::ToCodePoints("€𝄞ß")), "€𝄞ß");
}

}  // namespace
