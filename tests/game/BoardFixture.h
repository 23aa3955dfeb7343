#pragma once
// A board scene on the headless app with fixture levels, recording board hooks, and a finger
// that swipes words across the wheel keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/content/LevelFileBean.h"
#include "game/puzzle/board/BoardHooks.h"
#include "game/puzzle/board/GameScene.h"
#include "tests/support/HeadlessApp.h"

namespace board_testing {

struct RecordingBoardHooks : BoardHooks {
    std::vector<std::string> notices;
    int finishPanels = 0, homes = 0, coins = 0, wrong = 0, syncs = 0, interstitials = 0;
    bool loading = false;
    void Notice(int type, std::string_view key) override {
        notices.emplace_back(key);
        BoardHooks::Notice(type, key);
    }
    void OpenFinishPanel() override { ++finishPanels; }
    void GoHome() override { ++homes; }
    void AddCoin(int amount, engine::GameObject*) override { coins += amount; }
    void WrongWord() override {
        ++wrong;
        BoardHooks::WrongWord();
    }
    void SynchronizeData() override { ++syncs; }
    void RequestInterstitial() override { ++interstitials; }
    bool IsLoadingShow() const override { return loading; }
    bool packEnds = false;  // every level ends its pack
    bool PackFinish(int) override { return packEnds; }
};

struct FixtureLevel {
    quelt::model::LevelBean level;
    std::string bonus;    // "ETA;TAE"
    std::string special;  // "car"
};

// Level 0: TEA, EAT and ATE in rows 0, 2 and 4 (no shared cells), wheel TEA, bonus ETA.
// Level 1: CAT across and CAR down from one shared C, wheel CATR, special word "car".
std::vector<FixtureLevel> DefaultLevels();

class BoardTest : public ::testing::Test {
protected:
    // An empty `dataDir` gives the app a fresh one.
    explicit BoardTest(std::filesystem::path dataDir = {});
    ~BoardTest() override;

    // Writes the levels into the app's resources (again after every restart).
    void useLevels(std::vector<FixtureLevel> levels);
    // Loads the board scene and lets the keys settle.
    GameScene& openBoard(const std::string& scene = "Game2", int level = -1);
    void restart();
    GameScene& board();

    // The finger: press on the first letter's key, one frame per next key, release.
    void swipeWord(const std::string& word);
    void pressKey(KeyParent& key);
    void moveToKey(KeyParent& key);
    void releaseFinger();
    KeyParent& keyOf(const std::string& letter, int nth = 0);
    std::string path() const;
    std::string progress() const;
    int latestLevel() const;

    std::unique_ptr<testing_support::HeadlessApp> app;
    RecordingBoardHooks hooks;
    std::vector<FixtureLevel> levels;
    engine::Vec2 finger;
};

}  // namespace board_testing
