/*
 * Checks how level texts become levels joined with their bonus and special words, and how a
 * provider loads them from the archive. The first tests pass texts straight to LoadData, which
 * takes the level list as JSON and both word lists enciphered. The LevelLoad tests write a real
 * archive and read it through a provider, either at once on the first question or step by step as
 * a background task. Both ways must end with the same whole list, and a damaged source must give
 * empty results and a log line that says why.
 */
#include <gtest/gtest.h>

#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::model::CombinedLevelBean;
using quelt::model::LevelProvider;
using quelt::model::LevelTexts;
using testing_support::ContentFixture;

// Names the wheels W0, W1 and so on, so a test can tell from the text which level it was given.
std::vector<std::string> Wheels(int n) {
    std::vector<std::string> wheels;
    for (int i = 0; i < n; ++i) wheels.push_back("W" + std::to_string(i));
    return wheels;
}

// Three levels, each word-list line as the case gives it.
std::vector<CombinedLevelBean> Parse(const std::vector<std::string>& bonus,
                                     const std::vector<std::string>& special) {
    LevelTexts texts{ContentFixture::Levels(Wheels(3)).ToJson(), ContentFixture::WordList(bonus),
                     ContentFixture::WordList(special)};
    return LevelProvider::LoadData(texts, "test");
}

// A line belongs to the level at its position in the list, not to the number before its "-". The
// lines here begin with 1 but stand first, so they fill level 0 and leave level 1 empty.
TEST(LevelProvider, ReadsWordListLinesByPosition) {
    struct Case {
        const char* line;
        std::vector<std::string> bonus;
    };
    const Case bonusCases[] = {
        {"1-ONE;TWO", {"ONE", "TWO"}},
        {"1-ONE;", {"ONE", ""}},  // a trailing ";" keeps one empty word
        {"1-", {}},               // ends at its "-"
        {"1", {}},                // no "-"
        {"1-A-B", {"A"}},         // only the part after the first "-"
    };
    for (const auto& c : bonusCases) {
        SCOPED_TRACE(c.line);
        auto levels = Parse({c.line}, {});
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_EQ(levels[0].bonusWords, c.bonus);
        EXPECT_TRUE(levels[1].bonusWords.empty());
    }
    // A special word is a single optional word. A line without a "-" gives none, while "1-" gives
    // a word that is present but empty, and the two must stay distinct.
    struct SpecialCase {
        const char* line;
        std::optional<std::string> word;
    };
    const SpecialCase specialCases[] = {
        {"1-STAR", "STAR"},
        {"1", std::nullopt},
        {"1-MID-END", "MID"},
        {"1-", ""},
    };
    for (const auto& c : specialCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Parse({}, {c.line})[0].specialWord, c.word);
    }
}

TEST(LevelProvider, EmptyLinesAreDroppedAndExtraLinesIgnored) {
    // Blank lines and a lone carriage return take no position, so A, B and C land on levels 0, 1
    // and 2, and D and E have no level left. The special list holds X and Y across Windows line
    // ends, which leaves level 2 without a word.
    auto levels = Parse({"", "0-A", "\r", "1-B", "2-C", "3-D", "4-E"}, {"0-X\r\n\r\n1-Y"});
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].bonusWords, std::vector<std::string>{"A"});
    EXPECT_EQ(levels[2].bonusWords, std::vector<std::string>{"C"});
    EXPECT_EQ(levels[1].specialWord, "Y");
    EXPECT_FALSE(levels[2].specialWord);
}

// A fault in the level text costs all levels. A fault in one word list costs that list alone: the
// levels stay, and with the special list cut in half the bonus words are still read.
TEST(LevelProvider, BadTextsGiveTheDocumentedDefaults) {
    const std::string good = ContentFixture::Levels(Wheels(2)).ToJson();
    const std::string words = ContentFixture::WordList({"0-A", "1-B"});
    struct Case {
        const char* name;
        LevelTexts texts;
        size_t levels;
        bool bonus;
        const char* logged;
    };
    const Case cases[] = {
        {"no level text", {std::nullopt, words, words}, 0, false, nullptr},
        {"empty level text", {"", words, words}, 0, false, nullptr},
        {"not JSON", {"{\"LevelItems\": [", words, words}, 0, false, "the level list is malformed"},
        {"wrong field type", {R"({"LevelItems": [{"words": 5}]})", words, words}, 0, false, "malformed"},
        {"bonus list missing", {good, std::nullopt, words}, 2, false, "the bonus list is missing"},
        {"bonus list not enciphered",
         {good, "plain text", words},
         2,
         false,
         "the bonus list does not decipher"},
        {"special list cut short",
         {good, words, words.substr(0, words.size() / 2)},
         2,
         true,
         "does not decipher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        auto levels = LevelProvider::LoadData(c.texts, "test");
        EXPECT_EQ(levels.size(), c.levels);
        // Without levels there is no first element to look at.
        if (c.levels) {
            EXPECT_EQ(!levels[0].bonusWords.empty(), c.bonus);
        }
        // A null here means that the case makes no demand on the log.
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        }
    }
}

class LevelLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The word lists are much shorter than the 40 English levels, so most levels have no line
        // of their own. The German words carry letters outside ASCII to show that the text
        // survives the archive unchanged.
        fixture.WriteLevels({{"en", ContentFixture::Levels(Wheels(40)), {"0-EXTRA;MORE", "1-"}, {"0-STAR"}},
                             {"de", ContentFixture::Levels({"ÄPFEL", "STRAßE"}), {"0-FELD"}, {}}});
    }
    ContentFixture fixture;
};

TEST_F(LevelLoad, SynchronousLoadJoinsTheLevelsWithTheirWords) {
    LevelProvider en(0);
    // The first question makes the provider load, without a separate call beforehand.
    EXPECT_EQ(en.GetTotalLevelCount(), 40);
    EXPECT_EQ(en.GetLevel(0)->levelBean.words, "W0");
    EXPECT_EQ(en.GetLevel(0)->bonusWords, (std::vector<std::string>{"EXTRA", "MORE"}));
    EXPECT_EQ(en.GetLevel(0)->specialWord, "STAR");
    EXPECT_EQ(en.GetLevel(39)->levelBean.words, "W39");
    // One past the last index answers null.
    EXPECT_EQ(en.GetLevel(40), nullptr);

    LevelProvider de(1);
    ASSERT_EQ(de.GetTotalLevelCount(), 2);
    EXPECT_EQ(de.GetLevel(1)->levelBean.words, "STRAßE");
    EXPECT_EQ(de.GetLevel(0)->bonusWords, std::vector<std::string>{"FELD"});
}

TEST_F(LevelLoad, BackgroundLoadPublishesTheWholeListOnALaterFrame) {
    LevelProvider en(0);
    // Starting the task must not finish the load, so the provider still reports itself as not
    // loaded until frames have run.
    fixture.tasks().start({}, en.PreLoadWithIEnumerator());
    EXPECT_FALSE(en.IsLoaded());
    ASSERT_TRUE(fixture.RunUntil([&] { return en.IsLoaded(); }));
    EXPECT_EQ(en.GetTotalLevelCount(), 40);
    EXPECT_EQ(en.GetLevel(0)->specialWord, "STAR");
    // Once begun, a second background load ends at once and changes nothing.
    fixture.tasks().start({}, en.PreLoadWithIEnumerator());
    EXPECT_EQ(en.GetTotalLevelCount(), 40);
}

// A synchronous caller may come at any step of the background load: it always gets the whole list.
TEST_F(LevelLoad, SynchronousCallerDuringTheBackgroundLoadGetsTheWholeList) {
    // Each round takes a new provider and lets its background load advance by 0 to 11 frames
    // before the synchronous question arrives.
    for (int frames = 0; frames < 12; ++frames) {
        SCOPED_TRACE(frames);
        LevelProvider en(0);
        fixture.tasks().start({}, en.PreLoadWithIEnumerator());
        for (int i = 0; i < frames; ++i) fixture.Frame();
        EXPECT_EQ(en.GetTotalLevelCount(), 40);
        EXPECT_EQ(en.GetLevel(0)->bonusWords.size(), 2u);
        // The background task then runs on to its end. The count must still be 40 afterwards, so
        // its result is neither added to the list already there nor put in place of it with fewer
        // levels.
        ASSERT_TRUE(fixture.RunUntil([&] { return en.IsLoaded(); }));
        EXPECT_EQ(en.GetTotalLevelCount(), 40);
    }
}

// The task was started by a provider that is gone one frame later. It must end by itself, which
// the handle shows, and must not depend on the provider living on.
TEST_F(LevelLoad, AProviderDroppedMidLoadLeavesTheTaskHarmless) {
    auto en = std::make_shared<LevelProvider>(0);
    auto handle = fixture.tasks().start({}, en->PreLoadWithIEnumerator());
    fixture.Frame();
    en.reset();
    EXPECT_TRUE(fixture.RunUntil([&] { return !handle.running(); }));
}

TEST_F(LevelLoad, ArchiveProblemsLeaveNoLevelsAndSayWhy) {
    const std::string archive =
        ContentFixture::Archive({{"en_levels.txt", ContentFixture::Levels(Wheels(3)).ToJson()}});
    struct Case {
        const char* name;
        std::optional<std::string> archive;
        std::string password;
        int language;
        const char* logged;
    };
    // The archive holds the English entry alone, so language 2 fails on the entry's name. A zip
    // keeps its directory at its end, so dropping the last 40 bytes damages the directory.
    const Case cases[] = {
        {"missing archive", std::nullopt, ContentFixture::Password(), 0, "Language_levels is missing"},
        {"no entry for the language", archive, ContentFixture::Password(), 2, "has no entry fr_levels.txt"},
        {"wrong password", archive, "not-the-password", 0, "cannot read the archive entry en_levels.txt"},
        {"truncated", archive.substr(0, archive.size() - 40), ContentFixture::Password(), 0,
         "cannot read the archive entry "},
        {"not a zip", std::string("PK\x03\x04 garbage"), ContentFixture::Password(), 0,
         "cannot read the archive entry "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The archive of the case before is removed first, otherwise the missing-archive case
        // would find it.
        fixture.resources().removeMemory("Language_levels");
        if (c.archive) fixture.resources().addMemory("Language_levels", *c.archive);
        fixture.engine().settings().set(quelt::model::LevelArchiveWriter::kPasswordSetting, c.password);
        testing_support::LogCapture log;
        LevelProvider provider(c.language);
        // This question triggers the load, so the log has to be checked after it.
        EXPECT_EQ(provider.GetTotalLevelCount(), 0);
        EXPECT_EQ(provider.GetLevel(0), nullptr);
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        // The log names the entry that failed but must not repeat the password that was tried.
        for (const auto& line : log.lines())
            EXPECT_EQ(line.find("not-the-password"), std::string::npos) << line;
    }
}

}  // namespace
