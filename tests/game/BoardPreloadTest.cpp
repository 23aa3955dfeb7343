// The board reads its common panels ahead two seconds after it starts: which names, by skin,
// language, test group, rating and ad state; that they are cached then and not before; and that
// a read-ahead panel is the same panel the immediate load gives.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "game/core/config/ConfigClass.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/tanchuang.h"
#include "tests/game/BoardFixture.h"
#include "tests/support/WaitForWork.h"

namespace {

using nlohmann::json;

// Every name a board may read ahead, in both skins.
const std::vector<std::string> kCandidates{
    "finishpanl",     "finishpanl_New",  "Pause", "Pause_New", "Help",
    "DictionaryPanl", "LevelDictionary", "Rate",  "FreePanl",  "FreePanl_New",
};

class BoardPreloadTest : public board_testing::BoardTest {
protected:
    PreLoading& cache() { return PreLoading::instance(); }

    // The shipped configuration with a rating request due at level 2 (the fixture's level 1).
    void rateAtLevelTwo() {
        celue_.emplace();
        auto doc = json::parse(*app->engine().resources().loadText("Config/BeanConfig"));
        json row = {{"Country", ""}, {"Level", "2"}, {"Type", "1"}};
        doc["Strategies"]["Review"]["TypeArr"] = json::array({row, row, row});
        auto config = Server::Data::ConfigClass::Parse(doc.dump());
        ASSERT_TRUE(config);
        celue_->Apply(std::move(*config));
        celue_->Rtype = 0;
    }

    // Lets every background read finish and the cache take it, with the clock standing.
    void finishReads() {
        ASSERT_TRUE(testing_support::framesUntilWorkDone(
            app->engine(),
            [&] { return cache().LoadsUnderWay() == 0 && app->engine().resources().PendingLoads() == 0; },
            [&] { app->step(1, 0); }));
    }

    std::vector<std::string> cachedCandidates() {
        std::vector<std::string> out;
        for (const auto& name : kCandidates)
            if (cache().IsCached(name)) out.push_back(name);
        return out;
    }

    std::optional<NewCelue> celue_;
};

TEST_F(BoardPreloadTest, TheBoardReadsAheadItsPanelsAfterTwoSecondsByItsConditions) {
    struct Row {
        const char* name;
        const char* scene;
        int skin, language, wordTest;
        bool ratingDue;
        int hsales;
        std::vector<std::string> expected;  // in the order they are asked for
    };
    const Row rows[] = {
        {"theme board, everything due",
         "Game2",
         0,
         0,
         0,
         true,
         0,
         {"finishpanl", "Pause", "Help", "DictionaryPanl", "LevelDictionary", "Rate", "FreePanl"}},
        {"second skin takes its names",
         "Game2_New",
         1,
         0,
         0,
         true,
         0,
         {"finishpanl_New", "Pause_New", "Help", "DictionaryPanl", "LevelDictionary", "Rate",
          "FreePanl_New"}},
        {"classic board, second skin",
         "Game",
         1,
         0,
         0,
         true,
         0,
         {"finishpanl_New", "Pause_New", "Help", "DictionaryPanl", "LevelDictionary", "Rate",
          "FreePanl_New"}},
        {"no meanings in German",
         "Game2",
         0,
         1,
         0,
         true,
         0,
         {"finishpanl", "Pause", "Help", "Rate", "FreePanl"}},
        {"no meanings in a word test group",
         "Game2",
         0,
         0,
         2,
         true,
         0,
         {"finishpanl", "Pause", "Help", "Rate", "FreePanl"}},
        {"no rating request due",
         "Game2",
         0,
         0,
         0,
         false,
         0,
         {"finishpanl", "Pause", "Help", "DictionaryPanl", "LevelDictionary", "FreePanl"}},
        {"ads removed",
         "Game2_New",
         1,
         0,
         0,
         true,
         1,
         {"finishpanl_New", "Pause_New", "Help", "DictionaryPanl", "LevelDictionary", "Rate"}},
        {"the least", "Game2", 0, 1, 3, false, 1, {"finishpanl", "Pause", "Help"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        celue_.reset();
        rateAtLevelTwo();
        // The data folder outlives the restart: every row sets what it relies on.
        if (row.ratingDue)
            PrefKeys::rted.Delete();
        else
            PrefKeys::rted.SetInt(1);
        PrefKeys::wordtest4_8.SetInt(row.wordTest);
        PrefKeys::hsales.SetInt(row.hsales);
        ThemeManager::themeIndex = row.skin;
        openBoard(row.scene, 1);
        // The language is read when the read-ahead runs; the fixture's levels are English.
        ShareClass::languenow = row.language;

        finishReads();
        EXPECT_EQ(cachedCandidates(), std::vector<std::string>{}) << "nothing before two seconds";

        app->runFor(gameCtroP::kPreloadDelay);
        finishReads();
        EXPECT_EQ(cache().Scenearr, row.expected);
        auto sorted = [](std::vector<std::string> v) {
            std::ranges::sort(v);
            return v;
        };
        EXPECT_EQ(sorted(cachedCandidates()), sorted(row.expected));
        ShareClass::languenow = 0;
    }
}

TEST_F(BoardPreloadTest, AReadAheadPanelIsThePanelTheImmediateLoadGives) {
    struct Row {
        const char* scene;
        int skin;
    } rows[] = {{"Game2", 0}, {"Game2_New", 1}, {"Game", 0}, {"Game", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + " skin " + std::to_string(row.skin));
        restart();
        celue_.reset();
        rateAtLevelTwo();
        ThemeManager::themeIndex = row.skin;
        openBoard(row.scene, 1);
        app->runFor(gameCtroP::kPreloadDelay);
        finishReads();
        ASSERT_FALSE(cache().Scenearr.empty());
        for (const auto& name : cache().Scenearr) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(cache().IsCached(name));
            auto served = cache().gettranForname(name);
            auto immediate = cache().loadpreforName(name);
            ASSERT_TRUE(served && immediate);
            EXPECT_EQ(served->root, immediate->root);
        }

        // Opened from the cache, each is a working panel, not a skin file's empty shell.
        for (const auto& name : cache().Scenearr) {
            SCOPED_TRACE(name);
            engine::GameObject* panel = tanchuang::CreatPanelForName(name, 0, false);
            ASSERT_NE(panel, nullptr);
            std::vector<std::string> opened, expected;
            for (const auto& c : panel->components()) opened.push_back(c->typeName());
            for (const auto& c : cache().loadpreforName(name)->root["components"])
                expected.push_back(c["type"].get<std::string>());
            EXPECT_EQ(opened, expected);
            app->engine().Destroy(panel);
            app->step();
        }
    }
}

}  // namespace
