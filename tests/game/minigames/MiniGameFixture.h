#pragma once
// The mini games on the headless app through the shipped scenes and panels: the theme home with
// the board tests' levels, the generated mini-game content, the built-in configuration (unlock
// levels), and an ad stand-in whose video the test finishes when it wants.
#include <functional>
#include <string>

#include "game/core/config/NewCelue.h"
#include "game/core/ui/tanchuang.h"
#include "game/minigames/LetterSwapControl.h"
#include "game/minigames/LigatureControl.h"
#include "game/minigames/MoleAttackControl.h"
#include "game/minigames/SwipeControl.h"
#include "tests/game/FakeServices.h"
#include "tests/game/HomeFixture.h"
#include "tests/game/minigames/MiniGamePlayer.h"

namespace minigame_testing {

// The ad facade's stand-in with a rewarded video the test finishes when it wants.
struct VideoAds : game_testing::RecordingAds {
    bool ready = false;
    int shown = 0;
    std::function<void()> watched;
    bool HasRewardAd() const override { return ready; }
    void TryShowRewardAd(std::function<void()> done) override {
        ++shown;
        watched = std::move(done);
    }
    // The player watched the video to its end.
    void finish() {
        if (auto w = std::exchange(watched, nullptr)) w();
    }
};

// Counts the mini-game pause panels asked for.
struct PausePanels : game_testing::RecordingPanels {
    int pauses = 0;
    void OpenPause(std::string_view name) override {
        RecordingPanels::OpenPause(name);
        if (name == "MiniGamePause") ++pauses;
    }
};

class MiniGameTest : public home_testing::HomeTest {
protected:
    MiniGameTest();
    ~MiniGameTest() override;

    // The letter swap with its tutorial done (or not), the first word slid in.
    LetterSwapControl& openLetterSwap(bool tutorialDone = true);
    LetterSwapControl* letterSwap() const;
    // The misspelled-word game with its tutorial done (or not), the first moles risen.
    MoleAttackControl& openMoleAttack(bool tutorialDone = true);
    MoleAttackControl* moleAttack() const;
    // Waits until every mole in play has risen with its word.
    void waitForMoles();
    MoleCtrl& wrongMole();
    MoleCtrl& rightMole();
    // The linking game in its variant, with its tutorial done (or not), the first cards dealt.
    LigatureControl& openLigature(bool synonyms = true, bool tutorialDone = true);
    // The swipe rows with the tutorial done (or not).
    SwipeControl& openSwipe(bool tutorialDone = true);
    // The screen pixel at an object's centre.
    engine::Vec2 at(engine::GameObject& object) const;
    // A finger pressed on `from`, moved through `path` a few frames at each stop, released.
    void drag(engine::GameObject& from, const std::vector<engine::GameObject*>& path);
    template <class T>
    T* game() const {
        auto* canvas = app->find("Canvas");
        return canvas ? canvas->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* popup() const {
        auto* top = tanchuang::nowPopup();
        return top ? dynamic_cast<T*>(top) : nullptr;
    }
    MiniGamePlayer fingers() { return MiniGamePlayer(*app); }
    void tap(engine::GameObject& object);
    LetterSwapBtn& tile(int index);
    // Swaps tiles until the row spells the word.
    void solve();
    // Lets every heart run out.
    void runOutOfHearts();
    void runOutOfHearts(MiniGameCtrl& game);
    int coins() const;

    VideoAds& video;
    PausePanels& pausePanels;
    NewCelue celue;
};

}  // namespace minigame_testing
