// kill -9 at random moments of a scripted run: a child game solves level after level, each
// followed by a coin grant in a later frame, and is killed; the next child goes on from what the
// first left. Every time, the store must open as it is (never moved aside), and neither the newest
// level nor the coins (this run only earns them) may go back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "game/core/content/LevelManager.h"
#include "game/puzzle/board/FinishWord.h"
#include "game/puzzle/finish/scjinbi.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/TempDir.h"

namespace {

using quelt::model::LevelManager;

constexpr int kLevels = 400;
constexpr int kCoinsPerLevel = 7;

class ScriptedRun : public board_testing::BoardTest {
public:
    explicit ScriptedRun(const std::filesystem::path& dataDir) : BoardTest(dataDir) {
        useLevels(std::vector<board_testing::FixtureLevel>(kLevels, board_testing::DefaultLevels()[0]));
    }
    void TestBody() override {}

    // Solves the newest level, then grants its coins in a frame of their own; one byte on
    // `progressFd` after each level.
    [[noreturn]] void run(int progressFd) {
        for (;;) {
            openBoard("Game2");
            swipeWord("TEA");
            swipeWord("EAT");
            app->step();  // the progress string of a half-solved level is committed too
            swipeWord("ATE");
            app->runFor(4);
            scjinbi::bucAddcoin(kCoinsPerLevel);
            app->step();
            (void)!::write(progressFd, "x", 1);
        }
    }
};

TEST(KillNine, AKilledGameNeverDamagesTheStoreOrLosesProgress) {
    testing_support::TempDir dir;
    const auto dataDir = dir / "data";
    std::mt19937 rng(26);
    std::uniform_int_distribution<int> delayMicros(0, 60000);
    int previousLevel = 0;
    int previousCoins = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            ScriptedRun(dataDir).run(progress[1]);
        }
        ::close(progress[1]);
        char byte;
        const bool started = ::read(progress[0], &byte, 1) == 1;  // a level passed in this run
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ::kill(child, SIGKILL);
        ::close(progress[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::Prefs store(dataDir / "prefs.sqlite");
        ASSERT_TRUE(store.saving());
        EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.sqlite.bad")) << "the store was never damaged";
        const int level = store.GetInt(LevelManager::GetLatestLevelPrefKey(0), -1);
        const int coins = store.GetInt("Totalcoin", -1);
        EXPECT_GT(level, previousLevel) << "the level passed before the kill was kept";
        EXPECT_GE(coins, previousCoins + kCoinsPerLevel * (level - previousLevel - 1))
            << "the grants of the levels passed before the kill were kept";
        previousCoins = coins;
        const std::string found = store.GetString("FinishWord");
        if (!found.empty()) {
            EXPECT_FALSE(board::ParseProgress(found).tokens.empty()) << found;
        }
        previousLevel = level;
    }
}

}  // namespace
