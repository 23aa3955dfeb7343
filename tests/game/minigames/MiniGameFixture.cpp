/*
 * Sets up a headless home app for the mini-game tests and opens each game scene for them. The
 * constructor installs the service doubles and the configuration first, and a test then calls an
 * open function, which writes preferences, loads the scene and returns the game component found on
 * its Canvas. The finger actions are forwarded to a MiniGamePlayer made for each call, so the
 * fixture keeps no input state of its own. Several settings live in statics and preferences, so
 * they must be written before the scene loads.
 */
#include "tests/game/minigames/MiniGameFixture.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "game/core/config/ConfigUpdater.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/WordText.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/MiniGameCtrl.h"
#include "game/minigames/MiniGames.h"

namespace minigame_testing {

MiniGameTest::MiniGameTest()
    : video(GameServices::current().ads.provide(std::make_unique<VideoAds>())),
      pausePanels(GameServices::current().panels.provide(std::make_unique<PausePanels>())) {
    // The inherited pointers are aimed at the new doubles too, so helpers that go through them see
    // the same recorder as the tests.
    ads = &video;
    panels = &pausePanels;
    // The chooser is the real one, not the home tests' recorder.
    GameServices::current().miniGames.provide(std::make_unique<MiniGames>());
    DataManager::Reset(5);
    app->engine().resources().addRoot(std::filesystem::path(ORVANTA_ASSETS_DIR) / "generated");
    fingers().useBuiltInConfiguration(celue);
    player(1, 0);
}

// The word data and the language are static and outlive the test, so a test that switches language
// would otherwise leak into the next one.
MiniGameTest::~MiniGameTest() {
    DataManager::Reset();
    ShareClass::languenow = 0;
}

LetterSwapControl* MiniGameTest::letterSwap() const {
    auto* canvas = app->find("Canvas");
    return canvas ? canvas->GetComponent<LetterSwapControl>() : nullptr;
}

// The tutorial preference is written before the scene loads because the game has already chosen
// its tutorial when openScene returns. Passing false only leaves the preference as it is; it does
// not clear it.
LetterSwapControl& MiniGameTest::openLetterSwap(bool tutorialDone) {
    if (tutorialDone) GameContext::prefs().SetInt(PrefKeys::LetterSwapGuide.name, 1);
    openScene("LetterSwap");
    auto* game = letterSwap();
    if (!game) throw std::runtime_error("no letter swap in the scene");
    return *game;
}

void MiniGameTest::tap(engine::GameObject& object) {
    fingers().tap(object);
}

// Matches the tile's own Index, not its place in WordList. The letter swap scene must be open,
// since the game pointer is used unchecked.
LetterSwapBtn& MiniGameTest::tile(int index) {
    for (auto& t : letterSwap()->WordList)
        if (t && t->Index == index) return *t;
    throw std::runtime_error("no tile at " + std::to_string(index));
}

void MiniGameTest::solve() {
    fingers().solve(*letterSwap());
}

void MiniGameTest::runOutOfHearts() {
    runOutOfHearts(*letterSwap());
}

MoleAttackControl* MiniGameTest::moleAttack() const {
    auto* canvas = app->find("Canvas");
    return canvas ? canvas->GetComponent<MoleAttackControl>() : nullptr;
}

MoleAttackControl& MiniGameTest::openMoleAttack(bool tutorialDone) {
    if (tutorialDone) GameContext::prefs().SetInt(PrefKeys::MoleAttackGuide.name, 1);
    openScene("MoleAttack");
    auto* game = moleAttack();
    if (!game) throw std::runtime_error("no mole game in the scene");
    // Returns only once the moles are up, so a test can pick one straight away; it throws if they
    // stay down.
    waitForMoles();
    return *game;
}

void MiniGameTest::waitForMoles() {
    fingers().waitForMoles(*moleAttack());
}

MoleCtrl& MiniGameTest::wrongMole() {
    return fingers().wrongMole(*moleAttack());
}

MoleCtrl& MiniGameTest::rightMole() {
    return fingers().rightMole(*moleAttack());
}

void MiniGameTest::runOutOfHearts(MiniGameCtrl& game) {
    fingers().runOutOfHearts(game);
}

LigatureControl& MiniGameTest::openLigature(bool synonyms, bool tutorialDone) {
    const auto key = synonyms ? PrefKeys::SynonymsGuide.name : PrefKeys::AntonymGuide.name;
    if (tutorialDone) GameContext::prefs().SetInt(key, 1);
    // The variant is a static, so it has to be set before the scene is loaded.
    LigatureControl::isSynonyms = synonyms;
    openScene("Ligature");
    auto* ligature = game<LigatureControl>();
    if (!ligature) throw std::runtime_error("no linking game in the scene");
    // The cards are dealt and take links.
    app->runFor(LigatureControl::kInitedAfter + 2 * Entry::kDealSeconds + 0.1);
    return *ligature;
}

SwipeControl& MiniGameTest::openSwipe(bool tutorialDone) {
    if (tutorialDone) GameContext::prefs().SetInt(PrefKeys::SwipeGuide.name, 1);
    openScene("Swipe");
    auto* swipe = game<SwipeControl>();
    if (!swipe) throw std::runtime_error("no swipe game in the scene");
    return *swipe;
}

engine::Vec2 MiniGameTest::at(engine::GameObject& object) const {
    return MiniGamePlayer(*app).at(object);
}

void MiniGameTest::drag(engine::GameObject& from, const std::vector<engine::GameObject*>& path) {
    fingers().drag(from, path);
}

// Reads the stored total, so a payment counts even if no label has been redrawn.
int MiniGameTest::coins() const {
    return PrefKeys::Totalcoin.GetInt();
}

}  // namespace minigame_testing
