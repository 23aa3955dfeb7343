#pragma once
// The home scenes on the headless app with the fixture levels of the board tests, the recording
// services of the board tests and the mini games', and taps on the homes' buttons by their
// screen position.
#include <string>

#include "tests/game/BoardFixture.h"

namespace home_testing {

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

    // Forgets what the home's services were asked so far.
    void forgetCalls();

    game_testing::RecordingMiniGames* miniGames = nullptr;
};

}  // namespace home_testing
