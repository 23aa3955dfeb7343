/*
 * Checks how found bonus words are kept per language. AddBonusWord collects the current level's
 * words under a pref key, and SaveAndClearLatestBonusWord moves them into a file of all words
 * found and removes the key. Daily words have a key of their own, chosen by the interface
 * language. Several tests build a second provider for the same language, to prove that the words
 * come from storage and not from the first object's memory.
 */
#include <gtest/gtest.h>

#include "engine/files/DataFolder.h"
#include "game/core/content/BonusWordProvider.h"
#include "game/core/state/ShareClass.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::model::BonusWordProvider;
using testing_support::ContentFixture;

std::vector<std::string> Words(const quelt::model::WordSet& set) {
    return set.Words();
}

TEST(BonusWordProvider, KeysAndFilesPerLanguage) {
    ContentFixture fixture;
    struct Case {
        int lang;
        const char* key;
        const char* file;
    };
    // The names follow no single rule, so they are spelled out: language 0 has a bare key and a
    // file name that starts with an underscore, and the others put their own prefix in front.
    const Case cases[] = {
        {0, "Ewkey", "_all_bonus_words_found"},         {1, "GermanEwkey", "de_all_bonus_words_found"},
        {11, "CzechEwkey", "cs_all_bonus_words_found"}, {12, "noEwkey", "no_all_bonus_words_found"},
        {16, "jpEwkey", "jp_all_bonus_words_found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        BonusWordProvider provider(c.lang);
        EXPECT_EQ(provider.GetLatestBonusKey(), c.key);
        // Inside the data folder for every language, English included.
        EXPECT_EQ(provider.GetAllBonusSavePath(), fixture.dataDir() / c.file);
    }
}

TEST(BonusWordProvider, AddsUpperCaseWordsOnceInTheOrderFound) {
    ContentFixture fixture;
    BonusWordProvider provider(1);
    provider.AddBonusWord("straße");
    provider.AddBonusWord("Tor");
    // Matches the first word after upper-casing, which leaves the ß as it is, so straße and STRAßE
    // count as one word. The empty word that follows must not leave a stray comma in the list.
    provider.AddBonusWord("STRAßE");
    provider.AddBonusWord("");
    EXPECT_EQ(fixture.prefs().GetString("GermanEwkey"), "STRAßE,TOR");
    EXPECT_EQ(Words(BonusWordProvider(1).ReadLatestBonusWordsFound()),
              (std::vector<std::string>{"STRAßE", "TOR"}));
}

TEST(BonusWordProvider, CompletingALevelMovesItsWordsIntoTheFile) {
    ContentFixture fixture;
    BonusWordProvider provider(0);
    provider.AddBonusWord("cat");
    provider.AddBonusWord("act");
    EXPECT_TRUE(provider.SaveAndClearLatestBonusWord());
    EXPECT_FALSE(fixture.prefs().HasKey("Ewkey"));
    EXPECT_TRUE(provider.ReadLatestBonusWordsFound().empty());
    // The pref was cleared by the save, so CAT is accepted again as a word of the new level. The
    // duplicate is dropped only when the lists are merged into the file, where CAT keeps its first
    // place.
    provider.AddBonusWord("tac");
    provider.AddBonusWord("cat");  // found again on a new level: one line in the file
    EXPECT_TRUE(provider.SaveAndClearLatestBonusWord());
    EXPECT_EQ(engine::readFile(provider.GetAllBonusSavePath()), "CAT\nACT\nTAC\n");
    EXPECT_EQ(Words(BonusWordProvider(0).ReadBonusWordsFound()),
              (std::vector<std::string>{"CAT", "ACT", "TAC"}));
}

TEST(BonusWordProvider, CompletingALevelWithoutWordsStillRewritesTheFile) {
    ContentFixture fixture;
    BonusWordProvider provider(2);
    // The key exists but holds no words. Saving must still succeed, write an empty file and remove
    // the key, with no blank line for the empty entry.
    fixture.prefs().SetString(provider.GetLatestBonusKey(), "");
    EXPECT_TRUE(provider.SaveAndClearLatestBonusWord());
    EXPECT_EQ(engine::readFile(provider.GetAllBonusSavePath()), "");
    EXPECT_FALSE(fixture.prefs().HasKey(provider.GetLatestBonusKey()));
}

TEST(BonusWordProvider, AFailedWriteIsLoggedAndTheWordsGoOutWithTheNextOne) {
    ContentFixture fixture;
    // The same provider has to serve both saves, because after the failed one its memory is the
    // only place that still holds ONE.
    BonusWordProvider provider(0);
    // A folder where the file belongs: the rename over it fails.
    std::filesystem::create_directories(provider.GetAllBonusSavePath() / "blocker");
    provider.AddBonusWord("one");
    testing_support::LogCapture log;
    EXPECT_FALSE(provider.SaveAndClearLatestBonusWord());
    EXPECT_TRUE(log.contains("could not be saved"));
    // The key goes even though the write failed, so the next level starts with an empty list.
    EXPECT_FALSE(fixture.prefs().HasKey("Ewkey"));
    // Clears the way for the second save, which then writes the kept word ahead of the new one.
    std::filesystem::remove_all(provider.GetAllBonusSavePath());
    provider.AddBonusWord("two");
    EXPECT_TRUE(provider.SaveAndClearLatestBonusWord());
    EXPECT_EQ(engine::readFile(provider.GetAllBonusSavePath()), "ONE\nTWO\n");
}

TEST(BonusWordProvider, ADeletedKeyNeverComesBackFromMemory) {
    ContentFixture fixture;
    BonusWordProvider provider(0);
    provider.AddBonusWord("old");
    provider.DeleteLatestBonusWord();
    provider.AddBonusWord("new");
    // Only NEW may be stored; OLD,NEW would mean that the provider had added to a list it still
    // held in memory.
    EXPECT_EQ(fixture.prefs().GetString("Ewkey"), "NEW");

    // Deleted behind the provider's back (a restore, the new-day reset of the daily keys).
    fixture.prefs().DeleteKey("Ewkey");
    provider.AddBonusWord("later");
    // The provider has to look at the pref again before it adds a word, otherwise NEW would return
    // in front of LATER.
    EXPECT_EQ(fixture.prefs().GetString("Ewkey"), "LATER");
    provider.AddDailyBonusWord("day");
    fixture.prefs().DeleteKey(ShareClass::DailyFnishBnousWord());
    EXPECT_TRUE(provider.ReadLatestDailyBonusWordsFound().empty());
    provider.AddDailyBonusWord("next");
    EXPECT_EQ(fixture.prefs().GetString(ShareClass::DailyFnishBnousWord()), "NEXT");
}

TEST(BonusWordProvider, DailyWordsFollowTheInterfaceLanguageKey) {
    ContentFixture fixture;
    // The daily key is looked up through this static setting, so it has to be set before the word
    // is added.
    ShareClass::languageNow(2);
    BonusWordProvider provider(2);
    provider.AddDailyBonusWord("mot");
    EXPECT_EQ(fixture.prefs().GetString("Orvanta_DailyFinishBnousWordFrench"), "MOT");
    provider.DeleteLatestDailyBonusWord();
    EXPECT_FALSE(fixture.prefs().HasKey("Orvanta_DailyFinishBnousWordFrench"));
    EXPECT_TRUE(provider.ReadLatestDailyBonusWordsFound().empty());
    // The language is shared by all tests in the process, so it is set back to 0 for those that
    // run later.
    ShareClass::languageNow(0);
}

}  // namespace
