// The mini games' word sources: the word list and its length groups, the pair pools, the picture
// words, the checks that refuse content a game cannot play from, and the language change.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Bitmap.h"
#include "game/core/state/ShareClass.h"
#include "game/minigames/DataManager.h"
#include "tests/support/ContentFixture.h"

namespace {
using testing_support::ContentFixture;

// Writes small content files through the fixture, has DataManager load them, and checks what it
// then holds and hands out. The loaders are InitSynonyms, InitAntonym, InitPicWord and Init for
// the word list; when one refuses its content it returns false and leaves the reason in LastError.
// DataManager's state is static, so the test class resets it on both sides of a test and sets the
// language back to 0. The draws share pools that refill themselves, which is why many tests check
// pool sizes between draws.
std::string lines(const std::vector<std::string>& l) {
    std::string out;
    for (const auto& s : l) out += s + "\r\n";
    return out;
}

// Every length from 3 to 7, each with a word of two different letters.
const std::vector<std::string> kWords{"CAT", "DOGS", "HORSE", "ANIMAL", "GIRAFFE"};

class DataManagerTest : public ::testing::Test {
protected:
    // The content must be on disk before a loader runs, so the constructor only clears state; each
    // test writes its files and then calls the loader it needs.
    DataManagerTest() {
        DataManager::Reset(11);
        ShareClass::languenow = 0;
    }
    ~DataManagerTest() override {
        DataManager::Reset();
        ShareClass::languenow = 0;
    }

    void archive(const std::vector<quelt::model::ArchiveEntry>& entries) {
        fixture.WriteAsset(std::string(DataManager::kArchive), ContentFixture::Archive(entries));
    }
    // Writes the three English entries together. A list that is not given becomes an empty entry,
    // not an absent one, so a test of the pairs still has a complete archive.
    void english(const std::vector<std::string>& words, const std::vector<std::string>& synonyms = {},
                 const std::vector<std::string>& antonyms = {}) {
        archive({{"en_mini.txt", lines(words)},
                 {"en_synonyms.txt", lines(synonyms)},
                 {"en_antonym.txt", lines(antonyms)}});
    }
    // Picture words with a one-pixel picture for each of `pictured`.
    void pictures(const std::vector<std::string>& words, const std::vector<std::string>& pictured) {
        fixture.WriteAsset(std::string(DataManager::kPicWords) + ".txt", lines(words));
        // The sheet is one row with two pixels per word: the word at index i has its "_1" frame at
        // x = 2i and its "_2" frame at x = 2i + 1. The second word therefore uses x = 2 and x = 3.
        // A word left out of `pictured` has no frames at all.
        engine::Bitmap image(int(pictured.size() * 2), 1, engine::Color::white());
        nlohmann::json frames{{"frames", nlohmann::json::object()}};
        for (size_t i = 0; i < pictured.size(); ++i) {
            frames["frames"][pictured[i] + "_1"] = {int(i * 2), 0, 1, 1};
            frames["frames"][pictured[i] + "_2"] = {int(i * 2 + 1), 0, 1, 1};
        }
        fixture.WriteAsset(std::string(DataManager::kPictures) + ".png", *engine::encodePng(image));
        fixture.WriteAsset(std::string(DataManager::kPictures) + ".json", frames.dump());
    }

    ContentFixture fixture;
};

TEST_F(DataManagerTest, WordsAreGroupedByLengthAndADuplicateCountsOnce) {
    auto words = kWords;
    words.push_back("CAT");
    words.push_back("ELEPHANTS");  // a valid word, but in no group
    english(words);
    ASSERT_TRUE(DataManager::Init()) << DataManager::LastError();
    // Five words plus ELEPHANTS make six; the second CAT adds nothing. Group 0 holds the 3-letter
    // words and group 4 the 7-letter ones, so a 9-letter word is in the list without being in a
    // group.
    EXPECT_EQ(DataManager::WordList().size(), 6u);
    EXPECT_TRUE(DataManager::WordList().count("ELEPHANTS"));
    const auto& groups = DataManager::WordListGroup();
    EXPECT_EQ(groups[0], (std::vector<std::string>{"CAT"}));
    EXPECT_EQ(groups[4], (std::vector<std::string>{"GIRAFFE"}));
    // The 5-letter group has one word, so asking for three repeats it instead of returning a
    // shorter list. A length without a group gives an empty list.
    EXPECT_EQ(DataManager::RandWordList(5, 3), (std::vector<std::string>{"HORSE", "HORSE", "HORSE"}));
    EXPECT_TRUE(DataManager::RandWordList(8, 2).empty());
    for (int i = 0; i < 50; ++i) {
        auto w = DataManager::RandWordLimit();
        EXPECT_TRUE(std::count(kWords.begin(), kWords.end(), w)) << w;
    }
    // Init regroups every time, but reads the list once per language.
    english({"NEW"});
    // The archive now holds only NEW, which would fail the length check if it were read. Success
    // and the unchanged six words show that the list in memory was used.
    ASSERT_TRUE(DataManager::Init());
    EXPECT_EQ(DataManager::WordList().size(), 6u);
}

TEST_F(DataManagerTest, AListAGameCannotPlayFromIsRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::vector<std::string> words;
        const char* reason;
    };
    // Each length from 3 to 7 needs a playable word. AAAAAA has the right length but only one
    // distinct letter, so it does not fill the 6-letter group. With an empty list the shortest
    // length is the one reported.
    const Case cases[] = {
        {"no 6-letter word", {"CAT", "DOGS", "HORSE", "GIRAFFE"}, "6 letters"},
        {"only one letter repeated", {"CAT", "DOGS", "HORSE", "AAAAAA", "GIRAFFE"}, "6 letters"},
        {"empty", {}, "3 letters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, a list already read for this language could be kept and the new
        // archive would go unread.
        DataManager::Reset();
        english(c.words);
        EXPECT_FALSE(DataManager::Init());
        EXPECT_NE(DataManager::LastError().find(c.reason), std::string::npos) << DataManager::LastError();
    }
    DataManager::Reset();
    archive({{"de_mini.txt", lines(kWords)}});
    EXPECT_FALSE(DataManager::Init());
    EXPECT_NE(DataManager::LastError().find("no entry en_mini.txt"), std::string::npos)
        << DataManager::LastError();
}

// Changing languenow between two Init calls, with no Reset, must bring in the other language's
// entry: 1 reads de_mini.txt and 0 reads en_mini.txt. The new list replaces the old one, so HALLO
// is gone after the switch.
TEST_F(DataManagerTest, TheLanguageEachSourceWasReadForIsRemembered) {
    archive({{"en_mini.txt", lines(kWords)},
             {"de_mini.txt", lines({"HUT", "HAUS", "HALLO", "GARTEN", "KAPITEL"})}});
    ShareClass::languenow = 1;
    ASSERT_TRUE(DataManager::Init()) << DataManager::LastError();
    EXPECT_TRUE(DataManager::WordList().count("HALLO"));
    ShareClass::languenow = 0;
    ASSERT_TRUE(DataManager::Init());
    EXPECT_TRUE(DataManager::WordList().count("HORSE"));
    EXPECT_FALSE(DataManager::WordList().count("HALLO"));
}

// Both halves of a pair carry the same number, as in "L3#R3", so a test can tell whether a drawn
// pair was kept together.
std::vector<std::string> pairLines(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("L" + std::to_string(i) + "#R" + std::to_string(i));
    return out;
}

// The pool is refilled before a draw when five or fewer pairs are left. The first draw takes it
// from 6 to 5; the second refills it to 6 and again leaves 5.
TEST_F(DataManagerTest, SixPairsRefillThePoolOnTheSecondDraw) {
    english(kWords, pairLines(6));
    ASSERT_TRUE(DataManager::InitSynonyms()) << DataManager::LastError();
    EXPECT_EQ(DataManager::SynonymsIndex().size(), 6u);
    auto first = DataManager::GetSynonyms(false);
    EXPECT_EQ(DataManager::SynonymsIndex().size(), 5u);
    // Five left: the pool is refilled with all six before the draw.
    DataManager::GetSynonyms(false);
    EXPECT_EQ(DataManager::SynonymsIndex().size(), 5u);
    EXPECT_EQ(first.l.substr(1), first.r.substr(1));
}

// With five pairs the pool is always at the refill limit: it is filled to 5, one is drawn and 4
// remain. The pair just drawn is back for the next draw, so the same one may come twice running,
// and 200 draws are enough to see that and all five pairs.
TEST_F(DataManagerTest, FivePairsOrFewerRefillBeforeEveryDraw) {
    english(kWords, {}, pairLines(5));
    ASSERT_TRUE(DataManager::InitAntonym()) << DataManager::LastError();
    std::set<std::string> seen;
    bool twiceInARow = false;
    WordPair last;
    for (int i = 0; i < 200; ++i) {
        auto p = DataManager::GetAntonym(false);
        EXPECT_EQ(DataManager::AntonymIndex().size(), 4u);
        twiceInARow = twiceInARow || p == last;
        last = p;
        seen.insert(p.l);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(twiceInARow);
}

// Twelve pairs allow exactly seven draws before a refill: the pool holds 12 before the first and 6
// before the seventh, which leaves 5. An eighth draw would refill it and could repeat a pair.
TEST_F(DataManagerTest, WithoutRefillADrawnPairDoesNotComeBackUntilTheRefill) {
    english(kWords, pairLines(12));
    ASSERT_TRUE(DataManager::InitSynonyms());
    std::set<std::string> seen;
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(seen.insert(DataManager::GetSynonyms(false).l).second);
}

// A third field is dropped and a line without "#" is skipped, so five lines give four pairs. Both
// tutorial calls move the same position forward, hence FAST#QUICK on the second, and the random
// pool keeps its four entries.
TEST_F(DataManagerTest, TheTutorialTakesPairsInFileOrderAndLeavesThePool) {
    english(kWords, {"BIG#LARGE#EXTRA", "FAST#QUICK", "no hash here", "HAPPY#GLAD", "SMALL#LITTLE"});
    ASSERT_TRUE(DataManager::InitSynonyms()) << DataManager::LastError();
    EXPECT_EQ(DataManager::SynonymsList().size(), 4u);
    EXPECT_EQ(DataManager::GetSynonyms(true), (WordPair{"BIG", "LARGE"}));
    EXPECT_EQ(DataManager::GetWordPair(true, true), (WordPair{"FAST", "QUICK"}));
    EXPECT_EQ(DataManager::SynonymsIndex().size(), 4u);
}

// LARGE#BIG is BIG#LARGE turned round and SAME#SAME has no two different words, so five lines
// leave three distinct pairs, one short of the minimum.
TEST_F(DataManagerTest, FewerThanFourDistinctPairsAreRefused) {
    english(kWords, {"BIG#LARGE", "LARGE#BIG", "FAST#QUICK", "SAME#SAME", "HAPPY#GLAD"});
    EXPECT_FALSE(DataManager::InitSynonyms());
    EXPECT_NE(DataManager::LastError().find("3 distinct pairs"), std::string::npos)
        << DataManager::LastError();
}

TEST_F(DataManagerTest, FourPictureWordsComeThreeDifferentPerCycle) {
    pictures({"COWBOY", "RAINBOW", "SNOWMAN", "TEAPOT"}, {"COWBOY", "RAINBOW", "SNOWMAN", "TEAPOT"});
    ASSERT_TRUE(DataManager::InitPicWord()) << DataManager::LastError();
    EXPECT_TRUE(DataManager::Pic("COWBOY_1"));
    EXPECT_TRUE(DataManager::Pic("TEAPOT_2"));
    EXPECT_FALSE(DataManager::Pic("TEAPOT_3"));
    // The 60 draws follow each other without a reset. Each block of three, counted from the first
    // draw, must hold three different words; a repeat across two blocks is allowed.
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::set<std::string> drawn;
        for (int i = 0; i < 3; ++i) drawn.insert(DataManager::RnadPicWord());
        EXPECT_EQ(drawn.size(), 3u) << "cycle " << cycle;
    }
}

TEST_F(DataManagerTest, PictureWordsWithoutBothPicturesAreLeftOutAndTooFewAreRefused) {
    // RAINBOW and TEAPOT have no pictures, and AAA has both but only one distinct letter, so
    // COWBOY alone is usable. One word is refused, while the two left in the second half are
    // accepted.
    pictures({"COWBOY", "RAINBOW", "AAA", "TEAPOT"}, {"COWBOY", "AAA"});
    EXPECT_FALSE(DataManager::InitPicWord());
    EXPECT_NE(DataManager::LastError().find("1 usable picture words"), std::string::npos)
        << DataManager::LastError();
    DataManager::Reset();
    pictures({"COWBOY", "RAINBOW", "TEAPOT"}, {"COWBOY", "RAINBOW"});
    ASSERT_TRUE(DataManager::InitPicWord());
    EXPECT_EQ(DataManager::PicWordList().size(), 2u);
    // Two words: every draw gives the other one's turn as the cycle restarts.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(DataManager::RnadPicWord().empty());
}

}  // namespace
