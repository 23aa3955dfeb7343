// One frame of the theme board on a generated English level with 7 wheel keys and the most grid
// words among such levels: at rest, and while a finger swipes back and forth across the keys.
// Reports the CPU time of the frame's update (drawing is off).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/GameSetup.h"
#include "game/core/content/ContentServices.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/Letters.h"
#include "platform/Services.h"

namespace {

using quelt::model::LevelManager;

// A running engine with the chosen level open, driven by a manual clock. The constructor does the
// costly set-up, so a benchmark that builds a Board before its loop times nothing but frames.
struct Board {
    std::shared_ptr<engine::ManualFrameClock> clock = std::make_shared<engine::ManualFrameClock>();
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "orvanta-bench-board";
    platform::Services services = platform::makeFakeServices();
    std::unique_ptr<engine::Engine> eng;
    std::vector<engine::Vec2> keys;
    size_t words = 0;

    Board() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Starts from an empty folder, so progress saved by an interrupted earlier run cannot
        // change what is measured.
        std::filesystem::remove_all(dataDir);
        engine::EngineOptions options;
        options.dataDir = dataDir;
        options.clock = clock;
        options.renderFrames = false;
        options.settings = engine::Settings::load(std::filesystem::path(ORVANTA_ASSETS_DIR) / "settings.json", {}, {});
        eng = std::make_unique<engine::Engine>(std::move(options));
        game::registerComponents(*eng);
        game::attach(*eng, services);
        ContentServices::Install();
        int best = -1;
        auto provider = LevelManager::GetLevelProvider();
        for (int i = 0; i < provider->GetTotalLevelCount(); ++i) {
            const auto& bean = provider->GetLevel(i)->levelBean;
            if (board::LetterCount(bean.words) != 7) continue;
            // The first level with seven letters is taken even if it has no words; after that a
            // strictly larger count is needed, so among equals the earliest level wins and the
            // choice is the same on each run.
            if (best < 0 || bean.PuzzleItems.size() > words) {
                best = i;
                words = bean.PuzzleItems.size();
            }
        }
        // If no level has seven letters, best is still -1 and level 0 is opened; the words counter
        // then reports 0.
        LevelManager::SetLatestLevel(std::max(best, 0));
        ShareClass::guan = -1;
        eng->scenes().LoadScene("Game2");
        // 90 steps of 1/60 make 1.5 seconds of game time. The scene switch takes effect at the end
        // of a frame and Start hooks run in a later one, so the keys cannot be read straight after
        // LoadScene.
        frames(90);
        for (KeyParent* key : GameScene::single->keylist) {
            auto* canvas = key->gameObject().GetComponentInParent<engine::Canvas>();
            auto& t = key->rectTransform();
            // Input takes screen points, so the centre of the key goes from its own space to the
            // canvas and then to the screen. The points are worked out once and hold as long as
            // the keys stay in place.
            keys.push_back(canvas->canvasToScreen(t.localToWorld().apply(t.rect().center())));
        }
    }
    ~Board() {
        // The engine goes first, while the content its components use is still installed. The
        // folder goes last, because the engine commits its prefs there on the way out.
        eng.reset();
        ContentServices::Uninstall();
        game::detach();
        std::filesystem::remove_all(dataDir);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->advance(1.0 / 60);
            eng->frame();
        }
    }
};

void BM_BoardFrameAtRest(benchmark::State& state) {
    Board b;
    for (auto _ : state) b.frames(1);
    state.counters["keys"] = double(b.keys.size());
    state.counters["words"] = double(b.words);
}
BENCHMARK(BM_BoardFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameDuringSwipe(benchmark::State& state) {
    Board b;
    auto& input = b.eng->input();
    // The press gets a frame of its own before timing starts, so the loop measures moves of a
    // finger that is already down.
    input.injectPointerDown(0, b.keys[0]);
    b.frames(1);
    // With 7 keys the index is 1 + i % 6: i = 1 moves to key 2, i = 5 to key 6, and i = 6 to key 1
    // again. Key 0, where the finger went down, is not visited again.
    size_t i = 1;
    for (auto _ : state) {
        // Keys 1..6 and back again: the path grows and steps back, so it never ends.
        input.injectPointerMove(0, b.keys[1 + (i++ % (b.keys.size() - 1))]);
        b.frames(1);
    }
    state.counters["keys"] = double(b.keys.size());
}
BENCHMARK(BM_BoardFrameDuringSwipe)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
