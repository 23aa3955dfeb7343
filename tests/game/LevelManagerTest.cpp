#include <gtest/gtest.h>

#include "engine/files/DataFolder.h"
#include "game/core/content/LevelHooks.h"
#include "game/core/content/LevelManager.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using quelt::model::LevelManager;
using testing_support::ContentFixture;

class RecordingHooks : public LevelHooks {
public:
    void LogLevelPassed(int level) override { calls.push_back("analytics " + std::to_string(level)); }
    void StrategiesLevelPassed(int level) override { calls.push_back("strategies " + std::to_string(level)); }
    void LogLevelPassedMilestone(int level) override {
        calls.push_back("milestone " + std::to_string(level));
    }
    void AttributionWinCount(int level) override { calls.push_back("attribution " + std::to_string(level)); }
    void ClearLevelChange() override { calls.push_back("board"); }
    std::vector<std::string> calls;
};

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.WriteLevels({{"en", ContentFixture::Levels({"CAT", "DOG"}), {}, {}},
                             {"de", ContentFixture::Levels({"TOR"}), {}, {}}});
        LevelHooks::Install(&hooks);
    }
    void TearDown() override { LevelHooks::Install(nullptr); }
    ContentFixture fixture;
    RecordingHooks hooks;
};

TEST_F(LevelManagerTest, LatestLevelKeysPerLanguage) {
    EXPECT_EQ(LevelManager::GetLatestLevelPrefKey(0), "quelt_model_manager_LevelManager_LatestLevel");
    EXPECT_EQ(LevelManager::GetLatestLevelPrefKey(1), "quelt_model_manager_LevelManager_LatestLevel_de");
    EXPECT_EQ(LevelManager::GetLatestLevelPrefKey(16), "quelt_model_manager_LevelManager_LatestLevel_jp");
    EXPECT_EQ(LevelManager::GetLatestLevel(5), 0);
}

TEST_F(LevelManagerTest, AddLatestLevelCountsUpToTheLastLevelThenRefuses) {
    EXPECT_TRUE(LevelManager::AddLatestLevel(false));
    EXPECT_TRUE(LevelManager::AddLatestLevel(false));
    EXPECT_EQ(LevelManager::GetLatestLevel(), 2);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"analytics 0", "strategies 0", "milestone 0",
                                                     "attribution 0", "board", "analytics 1", "strategies 1",
                                                     "milestone 1", "attribution 1", "board"}));
    hooks.calls.clear();
    testing_support::LogCapture log;
    EXPECT_FALSE(LevelManager::AddLatestLevel(true));
    EXPECT_EQ(LevelManager::GetLatestLevel(), 2);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LevelManagerTest, CompletingWithTheFlagArchivesTheLevelsBonusWords) {
    LevelManager::GetBonusWordProvider()->AddBonusWord("act");
    EXPECT_TRUE(LevelManager::AddLatestLevel(true));
    EXPECT_FALSE(fixture.prefs().HasKey("Ewkey"));
    EXPECT_EQ(engine::readFile(fixture.dataDir() / "_all_bonus_words_found"), "ACT\n");
}

TEST_F(LevelManagerTest, AFailedBonusSaveStillCompletesTheLevel) {
    std::filesystem::create_directories(fixture.dataDir() / "_all_bonus_words_found" / "blocker");
    LevelManager::GetBonusWordProvider()->AddBonusWord("act");
    testing_support::LogCapture log;
    EXPECT_TRUE(LevelManager::AddLatestLevel(true));
    EXPECT_EQ(LevelManager::GetLatestLevel(), 1);
    EXPECT_EQ(hooks.calls.size(), 5u);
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

    LevelManager::SetLatestLevel(7);
    EXPECT_EQ(fixture.prefs().GetInt("quelt_model_manager_LevelManager_LatestLevel_de"), 7);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"board"});
    EXPECT_FALSE(LevelManager::AddLatestLevel(false));
}

}  // namespace
