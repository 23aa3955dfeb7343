#pragma once
// A board scene on the headless app (the shipped composition) with fixture levels, recording ad,
// save-sync, shop and panel services, and a finger that swipes words across the wheel keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/content/LevelFileBean.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/finish/finishparent.h"
#include "tests/game/FakeServices.h"
#include "tests/support/HeadlessApp.h"

namespace board_testing {

struct FixtureLevel {
    quelt::model::LevelBean level;
    std::string bonus;    // "ETA;TAE"
    std::string special;  // "car"
};

// Level 0: TEA, EAT and ATE in rows 0, 2 and 4 (no shared cells), wheel TEA, bonus ETA.
// Level 1: CAT across and CAR down from one shared C, wheel CATR, special word "car".
std::vector<FixtureLevel> DefaultLevels();
// Levels 0 to 4 like level 0 above, so level 4 ends the first pack of five; level 5 like level 1.
std::vector<FixtureLevel> PackEndLevels();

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
    // The notice over the board while it shows ("" when none does).
    std::string noticeShown() const;
    // Level-complete panels open now.
    int finishPanels() const;
    // Coins in the wallet.
    int coins() const;

    // Start-up roads, from the splash on. Work off the main thread (reads and parses on
    // workers, the configuration download) gets wall time while the frame clock stands, so the
    // frame-time limits of start-up never depend on the machine's speed.
    virtual bool busy() const;
    // Frames until `done`, for at most `seconds` of frame time.
    bool runUntil(const std::function<bool()>& done, double seconds);
    // A finger tap on the middle of `target` on screen.
    void tap(engine::GameObject* target);
    std::string scene() const;
    // The level-complete panel on top, if one is.
    finishparent* panel() const;

public:
    // A returning player who has taken today's gift and login box, so no reward panel covers
    // the home (the reward panels have tests of their own).
    static void takeTodaysRewards();

protected:
    // Puts the recording services into the app's game (again after every restart).
    void provideFakes();

    std::unique_ptr<testing_support::HeadlessApp> app;
    game_testing::RecordingAds* ads = nullptr;
    game_testing::RecordingSaveSync* saveSync = nullptr;
    game_testing::RecordingShop* shop = nullptr;
    game_testing::RecordingPanels* panels = nullptr;
    game_testing::RecordingRating* rating = nullptr;
    game_testing::RecordingDictionary* dictionary = nullptr;
    game_testing::RecordingStrategies* strategies = nullptr;
    game_testing::RecordingGuides* guides = nullptr;
    std::vector<FixtureLevel> levels;
    engine::Vec2 finger;
};

}  // namespace board_testing
