#pragma once
// The home scenes on the headless app with the fixture levels of the board tests, recording home
// hooks, and taps on the homes' buttons by their screen position.
#include <string>

#include "game/puzzle/map/HomeHooks.h"
#include "tests/game/BoardFixture.h"

namespace home_testing {

struct RecordingHomeHooks : HomeHooks {
    bool offerDue = false;  // the discount offer opens instead of letting the chain go on
    int discountAsks = 0, chainGoesOn = 0, quits = 0, miniGames = 0;
    std::string setting;
    bool DiscountIsopen() override {
        ++discountAsks;
        return offerDue || HomeHooks::DiscountIsopen();
    }
    void gxts() override { ++chainGoesOn; }
    void OpenQuit() override { ++quits; }
    void OpenSetting(std::string_view name) override { setting = name; }
    void OpenMiniGameSelect() override { ++miniGames; }
};

class HomeTest : public board_testing::BoardTest {
protected:
    HomeTest();
    ~HomeTest() override;

    // Mode (0 classic, 1 theme) and skin as start-up leaves them.
    void player(int mode, int skin);
    // Loads a scene by name and runs a second of frames.
    void openScene(const std::string& name);
    void tapObject(const std::string& path);
    engine::GameObject* object(const std::string& path) const;
    std::string scene() const;

    RecordingHomeHooks homeHooks;
};

}  // namespace home_testing
