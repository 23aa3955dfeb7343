/*
 * Builds and takes down the surroundings of a game test: folders, engine, services and the static
 * game state. The constructor creates the asset and data folders before it starts the engine on
 * them. restart() replaces the engine alone, so folders, services, clock and statics carry over to
 * the next run.
 */
#include "tests/game/GameFixture.h"

#include <fstream>

#include "game/GameSetup.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/CultureInfo.h"

namespace game_testing {
namespace {

void resetSharedState() {
    game::resetStatics();
}

}  // namespace

GameFixture::GameFixture() {
    std::filesystem::create_directories(dir / "assets" / "scenes");
    std::filesystem::create_directories(dir / "data");
    startEngine();
    GameServices::Set(&gameServices);
    resetSharedState();
    setNow({2025, 3, 4, 12, 0, 0});
    eng->frame();  // the first frame has no frame time; later ones do
}

void GameFixture::startEngine() {
    engine::EngineOptions options;
    options.assetRoots = {dir / "assets"};
    options.dataDir = dir / "data";
    options.clock = clock;
    options.renderFrames = false;  // these tests read the scene, not pixels
    eng = std::make_unique<engine::Engine>(std::move(options));
    // This points into the current engine, so it is renewed at each start; a copy taken before
    // restart() would dangle.
    prefs = &eng->prefs();
    GameContext::Set(eng.get());
}

void GameFixture::restart() {
    frame();
    GameContext::Set(nullptr);
    eng.reset();
    startEngine();
}

GameFixture::~GameFixture() {
    // The context holds a plain pointer, so it is cleared before the engine it points to is
    // destroyed.
    GameContext::Set(nullptr);
    eng.reset();
    prefs = nullptr;
    GameServices::Set(nullptr);
    resetSharedState();
    // Undoes setNow, whose fixed time would otherwise reach the next test.
    engine::Clock::reset();
}

void GameFixture::frame(double dt) {
    clock->advance(dt);
    eng->frame();
}

std::unique_ptr<engine::Prefs> GameFixture::reopenPrefs() const {
    return std::make_unique<engine::Prefs>(dir / "data" / "prefs.sqlite");
}

void GameFixture::addEmptyScene(const std::string& name) const {
    std::ofstream(dir / "assets" / "scenes" / (name + ".json")) << R"({"objects": []})";
}

}  // namespace game_testing
