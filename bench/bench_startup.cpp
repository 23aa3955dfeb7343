// Start-up work of a first start in English with the full level list: from the engine's creation
// to the start scene's activation, headless. The prescribed waits (the bar's 2.4 seconds, the
// canvas-size delay, the hand-off's strokes) run on a manual clock and cost no wall time; while
// background work is under way the loop sleeps instead of spinning, so CPU time is the work.
// The configuration host refuses the connection, so the built-in copy is parsed and applied.
// Images are decoded when first drawn; the second benchmark also draws the splash's first frame
// and the start scene's first frame (null renderer), so what the player sees at once is counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIRenderer.h"
#include "game/GameSetup.h"
#include "game/core/content/LevelManager.h"
#include "platform/Services.h"

namespace {

using quelt::model::LevelManager;

bool Busy(engine::Engine& eng) {
    if (eng.scenes().activeSceneName() != "Splash") return false;
    return eng.resources().PendingLoads() > 0 || !LevelManager::GetLevelProvider()->IsLoaded() ||
           !LevelManager::GetWordMeaningProvider()->IsLoaded();
}

void RunStartUp(benchmark::State& state, bool drawFirstFrames) {
    engine::Log::setSink([](engine::LogLevel, std::string_view, std::string_view) {});
    const std::filesystem::path root = ORVANTA_ASSETS_DIR;
    int run = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dataDir = std::filesystem::temp_directory_path() /
                             ("orvanta-bench-startup-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
        std::filesystem::remove_all(dataDir);
        auto services = platform::makeFakeServices();
        state.ResumeTiming();

        auto clock = std::make_shared<engine::ManualFrameClock>();
        engine::EngineOptions options;
        options.dataDir = dataDir;
        options.clock = clock;
        options.renderFrames = false;
        options.settings = engine::Settings::load(root / "settings.json", {}, {"server.contentHost=http://127.0.0.1:9"});
        {
            engine::Engine eng(std::move(options));
            game::setUp(eng, services);
            bool started = false;
            engine::Subscription loaded(eng.scenes().sceneLoaded, [&](const std::string& name) {
                started = name != "Splash";
            });
            engine::UIRenderer drawer;
            frames = 0;
            while (!started && frames < 100000) {
                if (Busy(eng)) {
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                } else {
                    clock->advance(1.0 / 60);
                }
                eng.frame();
                ++frames;
                if (drawFirstFrames && (frames == 1 || started)) drawer.render(eng, eng.renderer());
            }
            if (!started) state.SkipWithError("the start scene never came");
            state.PauseTiming();
        }
        game::detach();
        std::filesystem::remove_all(dataDir);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
void BM_StartUpToTheStartScene(benchmark::State& state) {
    RunStartUp(state, false);
}
void BM_StartUpDrawingTheFirstFrames(benchmark::State& state) {
    RunStartUp(state, true);
}

BENCHMARK(BM_StartUpToTheStartScene)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(5);
BENCHMARK(BM_StartUpDrawingTheFirstFrames)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
