#include "tests/game/GameFixture.h"

#include <fstream>

#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/CultureInfo.h"

namespace game_testing {
namespace {

void resetSharedState() {
    ShareClass::languenow = 0;
    ShareClass::guan = -1;
    ShareClass::Pack = 0;
    ShareClass::Theme = 1;
    ShareClass::zhepanl.reset();
    ShareClass::IsNewDaily.fill(false);
    ShareClass::IsFirstIn.fill(true);
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
}

}  // namespace

GameFixture::GameFixture() {
    std::filesystem::create_directories(dir / "assets" / "scenes");
    std::filesystem::create_directories(dir / "data");
    prefs = std::make_unique<engine::Prefs>(dir / "data" / "prefs.sqlite");
    engine::EngineOptions options;
    options.assetRoots = {dir / "assets"};
    options.dataDir = dir / "data";
    options.clock = clock;
    eng = std::make_unique<engine::Engine>(std::move(options));
    committer = std::make_unique<PrefsCommitter>(*eng, *prefs);
    GameContext::Set(eng.get(), prefs.get());
    Hooks::Install(&analytics);
    Hooks::Install(&device);
    resetSharedState();
    setNow({2025, 3, 4, 12, 0, 0});
    eng->frame();  // the first frame has no frame time; later ones do
}

GameFixture::~GameFixture() {
    committer.reset();
    eng.reset();
    GameContext::Set(nullptr, nullptr);
    Hooks::Install(static_cast<AnalyticsHooks*>(nullptr));
    Hooks::Install(static_cast<DeviceHooks*>(nullptr));
    prefs.reset();
    resetSharedState();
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
