/*
 * Gives the home tests their steps: choose the player's mode and skin, load a scene, find an
 * object by path and tap it where it stands on the screen. player() has to come before
 * openScene(), because a home checks on start whether it is the player's.
 */
#include "tests/game/HomeFixture.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/ThemeManager.h"
#include "game/puzzle/finish/suye.h"

namespace home_testing {

HomeTest::HomeTest() {
    miniGames =
        &GameServices::current().miniGames.provide(std::make_unique<game_testing::RecordingMiniGames>());
    // These are statics and outlive a test, so each test starts them from the same values.
    suye::num = -1;
    suye::Grownum = 0;
}

HomeTest::~HomeTest() = default;

void HomeTest::player(int mode, int skin) {
    ShareClass::Theme = mode;
    ThemeManager::themeIndex = skin;
}

void HomeTest::openScene(const std::string& name) {
    app->engine().scenes().LoadScene(name);
    app->step(2);
    ASSERT_TRUE(app->finishLoads());
    app->runFor(1.0);
    // The second of frames may itself start a load, for instance when a home passes on to another,
    // so loads are finished a second time.
    ASSERT_TRUE(app->finishLoads());
}

// Through the root, so hidden objects are found too.
engine::GameObject* HomeTest::object(const std::string& path) const {
    const size_t slash = path.find('/');
    engine::GameObject* root = app->find(path.substr(0, slash));
    // A path without a slash names the root itself; a missing root gives null.
    if (!root || slash == std::string::npos) return root;
    return root->find(path.substr(slash + 1));
}

void HomeTest::tapObject(const std::string& path) {
    engine::GameObject* target = object(path);
    if (!target) throw std::runtime_error("no " + path);
    auto at = testing_support::HeadlessApp::screenCenterOf(*target);
    // Throwing names the path at fault, where a tap beside the canvas would only fail some later
    // check.
    if (!at) throw std::runtime_error(path + " is off the canvas");
    app->tap(*at);
}

void HomeTest::forgetCalls() {
    guides->discountAsks = 0;
    guides->offerDue = false;
    rating->quits = 0;
    rating->updateReminders = 0;
    panels->setting.clear();
    miniGames->choosers = 0;
}

std::string HomeTest::scene() const {
    return app->engine().scenes().activeSceneName();
}

}  // namespace home_testing
