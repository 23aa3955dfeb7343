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
    ads = &video;
    panels = &pausePanels;
    // The chooser is the real one, not the home tests' recorder.
    GameServices::current().miniGames.provide(std::make_unique<MiniGames>());
    DataManager::Reset(5);
    app->engine().resources().addRoot(std::filesystem::path(ORVANTA_ASSETS_DIR) / "generated");
    auto text = app->engine().resources().loadText(ConfigUpdater::kBuiltInPath);
    if (!text) throw std::runtime_error("no built-in configuration");
    auto config = Server::Data::ConfigClass::Parse(*text);
    if (!config) throw std::runtime_error("the built-in configuration does not parse");
    celue.Apply(std::move(*config));
    player(1, 0);
}

MiniGameTest::~MiniGameTest() {
    DataManager::Reset();
    ShareClass::languenow = 0;
}

LetterSwapControl* MiniGameTest::letterSwap() const {
    auto* canvas = app->find("Canvas");
    return canvas ? canvas->GetComponent<LetterSwapControl>() : nullptr;
}

LetterSwapControl& MiniGameTest::openLetterSwap(bool tutorialDone) {
    if (tutorialDone) GameContext::prefs().SetInt(PrefKeys::LetterSwapGuide.name, 1);
    openScene("LetterSwap");
    auto* game = letterSwap();
    if (!game) throw std::runtime_error("no letter swap in the scene");
    return *game;
}

void MiniGameTest::tap(engine::GameObject& object) {
    auto at = testing_support::HeadlessApp::screenCenterOf(object);
    if (!at) throw std::runtime_error(object.name() + " is off the canvas");
    app->tap(*at);
    app->step();
}

LetterSwapBtn& MiniGameTest::tile(int index) {
    for (auto& t : letterSwap()->WordList)
        if (t && t->Index == index) return *t;
    throw std::runtime_error("no tile at " + std::to_string(index));
}

void MiniGameTest::solve() {
    auto& game = *letterSwap();
    const auto target = game.wrongWord.size();
    for (size_t guard = 0; guard < target; ++guard) {
        std::vector<std::string> want;
        for (char32_t c : quelt::utils::WordText::ToCodePoints(game.word))
            want.push_back(quelt::utils::WordText::ToUtf8({&c, 1}));
        size_t i = 0;
        while (i < want.size() && game.wrongWord[i] == want[i]) ++i;
        if (i == want.size()) return;
        size_t j = i + 1;
        while (j < want.size() && (game.wrongWord[j] != want[i] || game.wrongWord[j] == want[j])) ++j;
        if (j == want.size()) {
            j = i + 1;
            while (game.wrongWord[j] != want[i]) ++j;
        }
        tap(tile(int(i)).gameObject());
        tap(tile(int(j)).gameObject());
        app->runFor(LetterSwapControl::kSwapSeconds + 0.1);
    }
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
    waitForMoles();
    return *game;
}

void MiniGameTest::waitForMoles() {
    auto& game = *moleAttack();
    auto risen = [&] {
        for (int i = 0; i < game.MolesInPlay(); ++i)
            if (!game.MoleList[size_t(i)]->Risen()) return false;
        return !MoleCtrl::isSelected;
    };
    if (!app->runUntil(risen, 5)) throw std::runtime_error("the moles did not rise");
}

MoleCtrl& MiniGameTest::wrongMole() {
    auto& game = *moleAttack();
    for (int i = 0; i < game.MolesInPlay(); ++i)
        if (game.MoleList[size_t(i)]->isWrong) return *game.MoleList[size_t(i)];
    throw std::runtime_error("no mole shows the misspelled word");
}

MoleCtrl& MiniGameTest::rightMole() {
    auto& game = *moleAttack();
    for (int i = 0; i < game.MolesInPlay(); ++i)
        if (!game.MoleList[size_t(i)]->isWrong) return *game.MoleList[size_t(i)];
    throw std::runtime_error("every mole shows the misspelled word");
}

void MiniGameTest::runOutOfHearts(MiniGameCtrl& game) {
    // A turn's timer may wait for its word to slide in first.
    for (int h = game.HeartIndex; h < int(game.HeartArr.size()); ++h)
        if (!app->runUntil([&] { return game.HeartIndex > h; }, game.TurnSeconds() + 3))
            throw std::runtime_error("heart " + std::to_string(h) + " was not lost");
    app->runFor(0.5);  // the panel that follows pops in
}

int MiniGameTest::coins() const {
    return PrefKeys::Totalcoin.GetInt();
}

}  // namespace minigame_testing
