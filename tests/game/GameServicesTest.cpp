// The seams between the subsystems: the stand-ins of the unbuilt ones, the popup chains and the
// level-passed news.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameServices.h"
#include "game/core/content/LevelManager.h"
#include "game/core/ui/PopupChain.h"
#include "tests/game/FakeServices.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(GameServicesTest, AStandInLogsTheFirstCallOfEachMethodAndCountsEveryCall) {
    GameServices services;
    testing_support::LogCapture log;
    for (int i = 0; i < 3; ++i) services.shop->OpenShop();
    services.rating->OpenQuit();
    EXPECT_EQ(log.count("OpenShop is not built yet"), 1u);
    EXPECT_EQ(log.count("OpenQuit is not built yet"), 1u);
    EXPECT_EQ(services.NullCalls(),
              (std::map<std::string, int>{{"Rating.OpenQuit", 1}, {"Shop.OpenShop", 3}}));

    // A provided service is no stand-in: its calls are its own.
    auto& shop = services.shop.provide(std::make_unique<game_testing::RecordingShop>());
    services.shop->OpenShop();
    EXPECT_EQ(shop.shops, 1);
    EXPECT_EQ(services.NullCalls(), (std::map<std::string, int>{{"Rating.OpenQuit", 1}}));
}

TEST(GameServicesTest, TheFirstLinkThatOpensAPanelEndsTheChain) {
    std::vector<std::string> asked;
    PopupChain chain("Test");
    for (const char* name : {"a", "b", "c"})
        chain.add(name, [&, name] {
            asked.emplace_back(name);
            // Only b reports an open panel, so run() stops there and c is not asked.
            return std::string(name) == "b";
        });
    EXPECT_EQ(chain.run(), "b");
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b"}));
    asked.clear();
    // The chain resumes behind b and asks c alone. c opens nothing, so the result is empty.
    EXPECT_EQ(chain.runAfter("b"), "");  // once b's panel has closed
    EXPECT_EQ(asked, std::vector<std::string>{"c"});
    testing_support::LogCapture log;
    // An unknown name gives the same empty result as a chain that has run out; the log line tells
    // the two apart.
    EXPECT_EQ(chain.runAfter("x"), "");
    EXPECT_TRUE(log.contains("no link 'x'"));
}

TEST(GameServicesTest, ALevelPassedReachesAnalyticsStrategiesAndAttribution) {
    GameServices services;
    auto& analytics = services.analytics.provide(std::make_unique<game_testing::RecordingAnalytics>());
    auto& strategies = services.strategies.provide(std::make_unique<game_testing::RecordingStrategies>());
    // The event is static and nothing here connects it to the services, so their construction must
    // do so. Services provided afterwards still get the news.
    quelt::model::LevelManager::levelPassed.raise(7);
    EXPECT_EQ(analytics.levels, (std::vector<std::string>{"passed 7", "win 7"}));
    EXPECT_EQ(strategies.levelsPassed, std::vector<int>{7});
}

}  // namespace
