// The mini-game content: the archive built from the word sources and WordNet, the picture words
// and their pictures, as shipped in assets/generated, and the WordNet pair reader on small data.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Settings.h"
#include "engine/files/DataFolder.h"
#include "game/core/content/LevelArchiveWriter.h"
#include "game/core/util/WordText.h"
#include "game/minigames/CharacterStore.h"
#include "game/minigames/DataManager.h"
#include "tests/support/TempDir.h"
#include "tools/orvanta-content/ContentBuild.h"
#include "tools/orvanta-content/PasswordZipReader.h"
#include "tools/orvanta-content/PictureWords.h"
#include "tools/orvanta-content/WordNetPairs.h"

namespace {
using quelt::utils::WordText;

const std::filesystem::path kGenerated = std::filesystem::path(ORVANTA_ASSETS_DIR) / "generated";

// Looks the password up under the key that LevelArchiveWriter defines, so the test opens the
// archive with the shipped settings and keeps no copy of the password.
std::string password() {
    engine::Settings s;
    s.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json");
    return s.getString(quelt::model::LevelArchiveWriter::kPasswordSetting);
}

// Takes a line only when a newline ends it: "A\nB\n" gives A and B, while "A\nB" gives A alone.
// Empty text gives no lines, which the pair test relies on for languages without pairs.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    return out;
}

// `index` is the number CharacterStore takes for the language, with 0 for English; `code` names
// the archive entries; `guideWord` must be among the language's words.
struct MiniLanguage {
    int index;
    std::string code;
    std::string guideWord;
};

// Makes the test framework print the code instead of raw bytes. It is found through the argument's
// type, so it has to stay in the same namespace as MiniLanguage.
void PrintTo(const MiniLanguage& lang, std::ostream* out) {
    *out << lang.code;
}

class ShippedMiniGameWords : public testing::TestWithParam<MiniLanguage> {
protected:
    // Opens the archive anew on each call and returns the text of one entry for the current
    // language. ASSERT cannot be used in a function that returns a value, so a failure is recorded
    // with EXPECT and an empty string is returned; the calling test goes on but is already marked
    // as failed.
    std::string entry(const std::string& suffix) {
        auto bytes = engine::readFile(kGenerated / DataManager::kArchive);
        EXPECT_TRUE(bytes) << "the mini-game archive is not built";
        if (!bytes) return {};
        std::string error;
        auto zip = content::PasswordZipReader::Open(*bytes, password(), &error);
        EXPECT_TRUE(zip) << error;
        if (!zip) return {};
        auto text = zip->Read(DataManager::EntryName(GetParam().code, suffix), &error);
        EXPECT_TRUE(text) << error;
        return text.value_or("");
    }
};

TEST_P(ShippedMiniGameWords, EveryLengthFromThreeToSevenInTheGamesAlphabet) {
    const auto& lang = GetParam();
    auto words = lines(entry(std::string(DataManager::kWordEntry)));
    auto alphabet = CharacterStore::ForLanguage(lang.index);
    // One counter for each word length, the shortest first: a word of 5 letters counts at position
    // 2.
    std::array<size_t, DataManager::kGroups> scrambleable{};
    std::set<std::string> unique;
    for (const auto& w : words) {
        auto letters = WordText::ToCodePoints(w);
        // These two bounds have to stop the test, not just record a failure: the length is used
        // below as an array position, and a word outside the range would write past the counters.
        ASSERT_GE(letters.size(), DataManager::kShortestWord) << w;
        ASSERT_LE(letters.size(), DataManager::kLongestWord) << w;
        for (char32_t c : letters) ASSERT_NE(alphabet.find(c), alphabet.npos) << lang.code << ": " << w;
        EXPECT_TRUE(unique.insert(w).second) << "twice: " << w;
        // A word of one repeated letter, such as "AAA", looks the same in whatever order its
        // letters stand, so it does not count towards the words that can be scrambled.
        if (DataManager::DistinctLetters(w) >= 2) ++scrambleable[letters.size() - DataManager::kShortestWord];
    }
    for (size_t i = 0; i < scrambleable.size(); ++i)
        EXPECT_GT(scrambleable[i], 100u) << lang.code << ": words of " << i + 3 << " letters";
    EXPECT_TRUE(unique.count(lang.guideWord)) << "the swipe tutorial's word " << lang.guideWord;
    // Numerals are no words to find.
    for (auto numeral : {"XXXIX", "XIII", "XXIV"}) EXPECT_FALSE(unique.count(numeral)) << numeral;
}

TEST_P(ShippedMiniGameWords, PairsOnlyOfTheLanguagesWordsAndOnlyInEnglish) {
    const auto& lang = GetParam();
    auto words = lines(entry(std::string(DataManager::kWordEntry)));
    std::set<std::string> known(words.begin(), words.end());
    for (auto suffix : {DataManager::kSynonymEntry, DataManager::kAntonymEntry}) {
        auto pairs = lines(entry(std::string(suffix)));
        // The entry must still exist in the archive for these languages, since entry() records a
        // failure when it cannot be read; it just has to hold no lines.
        if (lang.index != 0) {
            EXPECT_TRUE(pairs.empty()) << "WordNet pairs are English";
            continue;
        }
        EXPECT_GE(pairs.size(), 100u) << suffix;
        std::set<std::pair<std::string, std::string>> seen;
        for (const auto& line : pairs) {
            // A line holds two words parted by '#', as in "BIG#LARGE". The position is checked
            // first, because substr would otherwise work from npos.
            auto hash = line.find('#');
            ASSERT_NE(hash, std::string::npos) << line;
            std::string l = line.substr(0, hash), r = line.substr(hash + 1);
            // Both halves must be in the language's own word list, so a pair never brings in a
            // word that the list lacks.
            EXPECT_TRUE(known.count(l) && known.count(r)) << line;
            EXPECT_NE(l, r);
            // minmax puts the two words in a fixed order, so "BIG#LARGE" and "LARGE#BIG" count as
            // the same pair.
            EXPECT_TRUE(seen.insert(std::minmax(l, r)).second) << "twice: " << line;
        }
    }
}

// The numbers have gaps because they are language indices, not positions in this list.
INSTANTIATE_TEST_SUITE_P(MiniGameLanguages, ShippedMiniGameWords,
                         testing::Values(MiniLanguage{0, "en", "HELLO"}, MiniLanguage{1, "de", "HALLO"},
                                         MiniLanguage{2, "fr", "JOUER"}, MiniLanguage{4, "es", "JUGAR"},
                                         MiniLanguage{7, "pt", "JOGAR"}),
                         [](const auto& info) { return info.param.code; });

TEST(ShippedPictureWords, EveryWordHasItsTwoPicturesAndTheTutorialWordIsThere) {
    auto text = engine::readFile(kGenerated / (std::string(DataManager::kPicWords) + ".txt"));
    ASSERT_TRUE(text);
    auto words = lines(*text);
    EXPECT_NE(std::find(words.begin(), words.end(), DataManager::kGuidePictureWord), words.end());
    auto frames = engine::readFile(kGenerated / (std::string(DataManager::kPictures) + ".json"));
    ASSERT_TRUE(frames);
    // parse throws on malformed text, which the test framework reports as a failure of this test.
    auto json = nlohmann::json::parse(*frames);
    for (const auto& w : words) {
        EXPECT_GE(DataManager::DistinctLetters(w), 2u) << w;
        EXPECT_EQ(w, WordText::ToUpperUtf8(w));
        // Each word needs two frames named after it: for CAT these are CAT_1 and CAT_2.
        for (auto suffix : {"_1", "_2"}) {
            // Has to stop the test when a frame is missing, because operator[] on a non-const JSON
            // object would add a null entry for the name and the number read below would fail less
            // clearly.
            ASSERT_TRUE(json["frames"].contains(w + suffix)) << w + suffix;
            auto rect = json["frames"][w + suffix];
            EXPECT_GT(rect[2].get<int>(), 64) << w + suffix << " is drawn too small";
        }
    }
}

// Builds everything twice from the same sources into two fresh folders and compares the results
// byte for byte. Anything that varies between runs, such as a clock time or an unordered walk
// written to the output, would show up here.
TEST(MiniGameBuild, SameInputsGiveTheSameBytes) {
    std::string error;
    auto config = content::ContentConfig::Load(
        std::filesystem::path(ORVANTA_ASSETS_DIR) / ".." / "tools" / "orvanta-content" / "languages.json",
        &error);
    ASSERT_TRUE(config) << error;
    engine::Settings settings;
    settings.mergeFile(std::string(ORVANTA_ASSETS_DIR) + "/settings.json");
    testing_support::TempDir a, b;
    for (auto* dir : {&a, &b})
        ASSERT_TRUE(content::ContentBuild::BuildMiniGames(*config, dir->path(), "/usr/share/wordnet",
                                                          content::PictureWords::kFont, settings, &error))
            << error;
    for (auto file : {std::string(DataManager::kArchive), std::string(DataManager::kPicWords) + ".txt",
                      std::string(DataManager::kPictures) + ".png"})
        EXPECT_EQ(engine::readFile(a.path() / file), engine::readFile(b.path() / file)) << file;
}

// The font path points into a new, empty temporary folder, so the file cannot exist whatever the
// machine has installed. The build must return false, and its message must name the package that
// supplies the font.
TEST(MiniGameBuild, AMissingEmojiFontIsNamedWithItsPackage) {
    std::string error;
    auto config = content::ContentConfig::Load(
        std::filesystem::path(ORVANTA_ASSETS_DIR) / ".." / "tools" / "orvanta-content" / "languages.json",
        &error);
    ASSERT_TRUE(config) << error;
    testing_support::TempDir out;
    EXPECT_FALSE(content::ContentBuild::BuildMiniGames(
        *config, out.path(), "/usr/share/wordnet", out.path() / "no-font.ttf", engine::Settings{}, &error));
    EXPECT_NE(error.find("fonts-noto-color-emoji"), std::string::npos) << error;
}

// Two synsets of adjectives: "good(a)" with a lexical antonym pointer to "bad", a phrase lemma, a
// lemma that is a form of another.
constexpr const char* kAdjectives =
    "  1 This software and database is being provided\n"
    "00000001 00 a 02 good(a) 0 goodly 0 001 ! 00000002 a 0101 | having desirable qualities\n"
    "00000002 00 a 03 bad 0 big_bad 0 awful 0 001 ! 00000001 a 0101 | having undesirable qualities\n"
    "00000003 00 s 02 big 0 large 0 000 | above average in size\n";

// The first synset gives no synonym pair, as "goodly" counts as a form of "good"; in the second
// "big_bad" is a phrase, which leaves "bad" and "awful". In a pointer such as "! 00000002 a 0101"
// the last field holds two word numbers, source and target: word 1 here to word 1 there, so "good"
// to "bad".
TEST(WordNetPairs, SynonymsFromOneSynsetAntonymsFromPointers) {
    auto pairs = content::WordNetPairs::Parse(kAdjectives);
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(pairs.synonyms, (content::WordPairs{P{"bad", "awful"}, P{"big", "large"}}));
    // "good" -> "bad" and back is one pair.
    EXPECT_EQ(pairs.antonyms, (content::WordPairs{P{"good", "bad"}}));
}

// Three lines, each broken in its own way, may cost their own data but not the rest of the parse:
// one synonym pair still comes out, and no antonym.
TEST(WordNetPairs, MalformedLinesAreSkipped) {
    auto pairs = content::WordNetPairs::Parse(
        "00000001 00 a 03 cut\n"                                     // words missing
        "00000002 00 a 02 hot 0 warm 0 001 ! 00000009 a 0101 | x\n"  // pointer to nothing
        "00000003 00 a 02 cold 0 chilly 0 001 ! 00000002 a 09\n");   // short source/target
    EXPECT_EQ(pairs.synonyms.size(), 1u);
    EXPECT_TRUE(pairs.antonyms.empty());
}

}  // namespace
