#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LogCapture;

struct QuitWatcher : engine::Component {
    ORVANTA_COMPONENT(QuitWatcher)
public:
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override {
        log->push_back("quit");
        engine().prefs().SetInt("quitSeen", 1);
    }
};

std::unique_ptr<engine::Engine> makeEngine(const testing_support::TempDir& dir) {
    engine::EngineOptions options;
    options.assetRoots = {dir.path()};
    options.dataDir = dir / "data";
    options.clock = std::make_shared<engine::ManualFrameClock>();
    return std::make_unique<engine::Engine>(std::move(options));
}

TEST(Engine, PreferencesAreCommittedByTheFrameAndAtQuit) {
    testing_support::TempDir dir;
    std::vector<std::string> log;
    {
        auto eng = makeEngine(dir);
        eng->prefs().SetInt("coins", 42);
        eng->frame();
        {
            // A second store on the same file sees what the frame committed.
            engine::Prefs reader(dir / "data" / "prefs.sqlite");
            EXPECT_EQ(reader.GetInt("coins"), 42);
        }
        eng->createObject("W")->AddComponent<QuitWatcher>()->log = &log;
        eng->setPaused(true);
        eng->setPaused(false);
    }  // closing the engine quits: hooks run, preferences committed
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "quit"}));
    auto again = makeEngine(dir);
    EXPECT_EQ(again->prefs().GetInt("quitSeen"), 1);
}

// Two copies of the game on one data folder would each overwrite the other's progress: the second
// says so and saves nothing; once the first has gone, a new start saves again.
TEST(Engine, ASecondCopyOnTheSameDataFolderRunsWithoutSaving) {
    testing_support::TempDir dir;
    auto first = makeEngine(dir);
    first->prefs().SetInt("Totalcoin", 4242);
    first->frame();
    {
        LogCapture log;
        auto second = makeEngine(dir);
        EXPECT_TRUE(log.contains("another copy of the game is running on the data folder"));
        EXPECT_EQ(second->prefs().GetInt("Totalcoin"), 4242) << "it still shows the progress";
        EXPECT_FALSE(second->prefs().saving());
        second->prefs().SetInt("Totalcoin", 1);
        second->frame();
    }
    first->prefs().SetInt("level", 3);
    first->frame();
    first.reset();
    auto later = makeEngine(dir);
    EXPECT_TRUE(later->prefs().saving());
    EXPECT_EQ(later->prefs().GetInt("Totalcoin"), 4242);
    EXPECT_EQ(later->prefs().GetInt("level"), 3);
}

}  // namespace

namespace {

TEST(Event, SubscriptionMayOutliveItsEventAndHandlersMayLeaveDuringARaise) {
    engine::Subscription outlives;
    {
        engine::Event<int> event;
        int calls = 0;
        engine::Event<int>::Id self = 0;
        self = event.add([&](int) {
            ++calls;
            event.remove(self);  // leaves while the event is being raised
        });
        outlives = engine::Subscription(event, [&](int v) { calls += v; });
        event.raise(10);
        event.raise(10);
        EXPECT_EQ(calls, 1 + 10 + 10);
    }
    outlives.reset();  // the event is gone: nothing to touch
}

}  // namespace
