/*
 * Checks how the number of completed levels is kept per language and what completing a level sets
 * off. The fixture writes two English levels and one German level, and installs services that
 * record their calls. AddLatestLevel raises the stored count, tells the listener, analytics and
 * strategies, and archives the bonus words when its flag is set. SetLanguage swaps the providers
 * these calls work on. The manager is reached through static calls, so the services have to be set
 * before a test and cleared after it.
 */
#include <gtest/gtest.h>

#include "engine/files/DataFolder.h"
#include "game/core/content/LevelManager.h"
#include "tests/game/FakeServices.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::model::LevelManager;
using testing_support::ContentFixture;

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.WriteLevels({{"en", ContentFixture::Levels({"CAT", "DOG"}), {}, {}},
                             {"de", ContentFixture::Levels({"TOR"}), {}, {}}});
        GameServices::Set(&services);
    }
    // The members are destroyed after TearDown, so the global pointer to the services is cleared
    // while they still exist.
    void TearDown() override { GameServices::Set(nullptr); }
    ContentFixture fixture;
    // The subscribers of a level passed, as the game composes them.
    GameServices services;
    game_testing::RecordingAnalytics& analytics =
        services.analytics.provide(std::make_unique<game_testing::RecordingAnalytics>());
    game_testing::RecordingStrategies& strategies =
        services.strategies.provide(std::make_unique<game_testing::RecordingStrategies>());
    std::vector<int> passed;
    // Declared after the vector it fills, so the subscription ends before the vector is destroyed.
    engine::Subscription listener{LevelManager::levelPassed, [this](int level) { passed.push_back(level); }};
};

// Language 0 has the bare key and the others add their code. A language with nothing stored reads
// as 0 completed levels.
TEST_F(LevelManagerTest, LatestLevelKeysPerLanguage) {
    EXPECT_EQ(LevelManager::GetLatestLevelPrefKey(0), "quelt_model_manager_LevelManager_LatestLevel");
    EXPECT_EQ(LevelManager::GetLatestLevelPrefKey(1), "quelt_model_manager_LevelManager_LatestLevel_de");
    EXPECT_EQ(LevelManager::GetLatestLevelPrefKey(16), "quelt_model_manager_LevelManager_LatestLevel_jp");
    EXPECT_EQ(LevelManager::GetLatestLevel(5), 0);
}

// The level reported is the count before the step, so two calls pass levels 0 and 1. At count 2 of
// 2 the third call is refused without an event, a change or a log line, even with the flag set.
TEST_F(LevelManagerTest, AddLatestLevelCountsUpToTheLastLevelThenRefuses) {
    EXPECT_TRUE(LevelManager::AddLatestLevel(false));
    EXPECT_TRUE(LevelManager::AddLatestLevel(false));
    EXPECT_EQ(LevelManager::GetLatestLevel(), 2);
    EXPECT_EQ(passed, (std::vector<int>{0, 1}));
    EXPECT_EQ(analytics.levels, (std::vector<std::string>{"passed 0", "win 0", "passed 1", "win 1"}));
    EXPECT_EQ(strategies.levelsPassed, (std::vector<int>{0, 1}));
    passed.clear();
    testing_support::LogCapture log;
    EXPECT_FALSE(LevelManager::AddLatestLevel(true));
    EXPECT_EQ(LevelManager::GetLatestLevel(), 2);
    EXPECT_TRUE(passed.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LevelManagerTest, CompletingWithTheFlagArchivesTheLevelsBonusWords) {
    LevelManager::GetBonusWordProvider()->AddBonusWord("act");
    EXPECT_TRUE(LevelManager::AddLatestLevel(true));
    EXPECT_FALSE(fixture.prefs().HasKey("Ewkey"));
    // The word was added in lower case and is archived in upper case, one to a line, and its
    // pending entry leaves the preferences.
    EXPECT_EQ(engine::readFile(fixture.dataDir() / "_all_bonus_words_found"), "ACT\n");
}

TEST_F(LevelManagerTest, AFailedBonusSaveStillCompletesTheLevel) {
    // A folder with something in it takes the archive file's path, so writing the file fails.
    std::filesystem::create_directories(fixture.dataDir() / "_all_bonus_words_found" / "blocker");
    LevelManager::GetBonusWordProvider()->AddBonusWord("act");
    testing_support::LogCapture log;
    EXPECT_TRUE(LevelManager::AddLatestLevel(true));
    EXPECT_EQ(LevelManager::GetLatestLevel(), 1);
    EXPECT_EQ(passed, std::vector<int>{0});
    EXPECT_TRUE(log.contains("could not be saved"));
}

TEST_F(LevelManagerTest, SetLanguageReplacesTheLevelProvidersButKeepsTheMeanings) {
    auto levels = LevelManager::GetLevelProvider();
    auto bonus = LevelManager::GetBonusWordProvider();
    auto meanings = LevelManager::GetWordMeaningProvider();
    LevelManager::SetLanguage(1);
    EXPECT_NE(LevelManager::GetLevelProvider(), levels);
    EXPECT_NE(LevelManager::GetBonusWordProvider(), bonus);
    EXPECT_EQ(LevelManager::GetWordMeaningProvider(), meanings);
    EXPECT_EQ(LevelManager::GetLevelProvider()->lang(), 1);
    EXPECT_EQ(LevelManager::GetLevelProvider()->GetTotalLevelCount(), 1);
    EXPECT_EQ(levels->GetTotalLevelCount(), 2);  // a held provider stays usable

    // 7 lies past the single German level: the setter stores it as given, and the next
    // AddLatestLevel refuses.
    LevelManager::SetLatestLevel(7);
    EXPECT_EQ(fixture.prefs().GetInt("quelt_model_manager_LevelManager_LatestLevel_de"), 7);
    EXPECT_TRUE(passed.empty());  // setting the count passes no level
    EXPECT_FALSE(LevelManager::AddLatestLevel(false));
}

}  // namespace
