#pragma once
// Plays the mini games with the finger on a headless app, reading only the scene: what the
// scene tests and the road from start-up both do.
#include <string>
#include <vector>

#include "game/core/config/NewCelue.h"
#include "game/minigames/LetterSwapControl.h"
#include "game/minigames/LigatureControl.h"
#include "game/minigames/MoleAttackControl.h"
#include "game/minigames/SwipeControl.h"
#include "tests/support/HeadlessApp.h"

namespace minigame_testing {

class MiniGamePlayer {
public:
    explicit MiniGamePlayer(testing_support::HeadlessApp& app) : app_(app) {}

    // The packaged configuration (the unlock levels among it) applied to `celue`.
    void useBuiltInConfiguration(NewCelue& celue);

    // The screen pixel at an object's centre.
    engine::Vec2 at(engine::GameObject& object) const;
    void tap(engine::GameObject& object);
    // A finger pressed on `from`, moved through `path` (null: a corner of the screen) a few
    // frames at each stop, released.
    void drag(engine::GameObject& from, const std::vector<engine::GameObject*>& path);

    // Swaps tiles until the row spells the word.
    void solve(LetterSwapControl& game);
    // Waits until every mole in play has risen with its word.
    void waitForMoles(MoleAttackControl& game);
    MoleCtrl& wrongMole(MoleAttackControl& game);
    MoleCtrl& rightMole(MoleAttackControl& game);
    // The shown card of a pair in a column.
    Entry& card(LigatureControl& game, bool left, int pair);
    void link(LigatureControl& game, int leftPair, int rightPair);
    // Finds a word hidden on a row that takes presses and swipes it; false when none is found.
    bool swipeAWord(SwipeControl& game);
    // Lets every heart run out; the panel that follows pops in.
    void runOutOfHearts(MiniGameCtrl& game);

private:
    testing_support::HeadlessApp& app_;
};

}  // namespace minigame_testing
