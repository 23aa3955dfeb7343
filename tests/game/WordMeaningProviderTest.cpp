/*
 * Tests a provider that reads word meanings from a JSON resource and the player's unlocked words
 * from a saved file with one word per line. The tests write either input through the fixture, then
 * run the provider's stepwise load over the fixture's frames until it ends. Lookups, unlocks and
 * the saved file are then checked, including unlocks made before the load and lookups made while
 * it is still running.
 */
#include <gtest/gtest.h>

#include "engine/files/DataFolder.h"
#include "game/core/content/WordMeaningProvider.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::model::WordMeaningBean;
using quelt::model::WordMeaningProvider;
using testing_support::ContentFixture;

// The text ends up at PartOfSpeechMeanings[0].MeaningList[0], under a single "noun" entry.
WordMeaningBean Meaning(const std::string& word, const std::string& meaning) {
    return {word, {{"noun", {meaning}}}};
}

class Meanings : public ::testing::Test {
protected:
    // Runs the stepwise load to its end.
    void Load(WordMeaningProvider& provider) {
        auto handle = fixture.tasks().start({}, provider.PreLoad());
        // A failed ASSERT here leaves only this helper, so the calling test still runs on with a
        // provider that is not loaded.
        ASSERT_TRUE(fixture.RunUntil([&] { return !handle.running(); }));
        EXPECT_TRUE(provider.IsLoaded());
    }
    void Unlocked(const std::string& lines) {
        ASSERT_TRUE(engine::writeFileAtomic(fixture.dataDir() / "found_meaning", lines));
    }
    ContentFixture fixture;
};

TEST_F(Meanings, LooksUpWordsInLowerCaseAndReadsTheUnlockedWords) {
    fixture.WriteMeanings({Meaning("cat", "a small animal"), Meaning("dog", "a loyal animal")});
    Unlocked("DOG\n");
    WordMeaningProvider provider;
    Load(provider);
    ASSERT_NE(provider.GetWordMeaning("CAT"), nullptr);
    EXPECT_EQ(provider.GetWordMeaning("Cat")->PartOfSpeechMeanings[0].MeaningList[0], "a small animal");
    EXPECT_EQ(provider.GetWordMeaning("cow"), nullptr);
    EXPECT_TRUE(provider.IsWordMeaningFound("DOG"));
    // "cat" has a meaning but no line in the saved file: having a meaning does not make a word
    // unlocked.
    EXPECT_FALSE(provider.IsWordMeaningFound("CAT"));
    EXPECT_EQ(provider.SavePath(), fixture.dataDir() / "found_meaning");
}

TEST_F(Meanings, UnlockingAWordTwiceWritesOneLine) {
    fixture.WriteMeanings({Meaning("cat", "a small animal")});
    Unlocked("DOG\n");
    WordMeaningProvider provider;
    Load(provider);
    // Three calls add one line: "cat" is saved as CAT, "CAT" is then a duplicate, and the empty
    // word writes nothing.
    provider.AddWord("cat");
    provider.AddWord("CAT");
    provider.AddWord("");
    EXPECT_TRUE(provider.IsWordMeaningFound("CAT"));
    EXPECT_EQ(engine::readFile(provider.SavePath()), "DOG\nCAT\n");
}

TEST_F(Meanings, UnlockingBeforeTheLoadKeepsTheWordsAlreadySaved) {
    fixture.WriteMeanings({Meaning("cat", "a small animal")});
    Unlocked("DOG\n");
    WordMeaningProvider provider;
    provider.AddWord("owl");
    // The provider has not loaded yet, so the unlock itself must keep the DOG line on disk and put
    // OWL after it.
    EXPECT_EQ(engine::readFile(provider.SavePath()), "DOG\nOWL\n");
    Load(provider);
    EXPECT_TRUE(provider.IsWordMeaningFound("OWL"));
    EXPECT_TRUE(provider.IsWordMeaningFound("DOG"));
}

// Whatever becomes of the meanings, the unlocked words are read.
TEST_F(Meanings, BadMeaningFilesKeepWhatTheyCanAndAlwaysReadTheUnlockedWords) {
    struct Case {
        const char* name;
        // nullopt means no file at all, while an empty string is a file with no content; only the
        // first expects the missing-file message.
        std::optional<std::string> file;
        std::vector<std::string> found;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {}, "Missing meaning file."},
        {"empty", "", {}, nullptr},
        {"empty list", "[]", {}, nullptr},
        {"not JSON", "[{\"Word\": ", {}, "the meaning file is malformed"},
        {"a word twice",
         R"([{"Word":"cat","PartOfSpeechMeanings":[]},{"Word":"cat","PartOfSpeechMeanings":[]},
             {"Word":"dog","PartOfSpeechMeanings":[]}])",
         {"cat", "dog"},
         "lists 'cat' twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all cases, so the previous case's file has to go, or "missing"
        // would not be missing.
        fixture.resources().removeMemory(std::string(WordMeaningProvider::All_MEANING_PATH));
        if (c.file)
            fixture.resources().addMemory(std::string(WordMeaningProvider::All_MEANING_PATH), *c.file);
        Unlocked("OWL\n");
        testing_support::LogCapture log;
        WordMeaningProvider provider;
        Load(provider);
        for (const auto& word : c.found) EXPECT_NE(provider.GetWordMeaning(word), nullptr) << word;
        EXPECT_TRUE(provider.IsWordMeaningFound("OWL"));
        // A null message means the log is not checked, not that it must be empty.
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        }
    }
}

TEST_F(Meanings, ALookupDuringTheParseWaitsForIt) {
    std::vector<WordMeaningBean> many;
    for (int i = 0; i < 2000; ++i) many.push_back(Meaning("w" + std::to_string(i), "meaning"));
    fixture.WriteMeanings(many);
    for (int frames = 0; frames < 6; ++frames) {
        SCOPED_TRACE(frames);
        WordMeaningProvider provider;
        fixture.tasks().start({}, provider.PreLoad());
        // Zero to five frames pass before the lookup, so it meets the load at different stages.
        for (int i = 0; i < frames; ++i) fixture.Frame();
        // Before the parse begins there is nothing to wait for; once it runs, the lookup waits for
        // all of it: never a part of the map.
        bool last = provider.GetWordMeaning("W1999") != nullptr;
        // w0 and w1999 are the first and last entries, so finding just one of them would reveal a
        // partly filled map.
        EXPECT_EQ(provider.GetWordMeaning("w0") != nullptr, last);
        EXPECT_EQ(provider.IsLoaded(), last);
        ASSERT_TRUE(fixture.RunUntil([&] { return provider.IsLoaded(); }));
        EXPECT_NE(provider.GetWordMeaning("W1999"), nullptr);
    }
}

}  // namespace
