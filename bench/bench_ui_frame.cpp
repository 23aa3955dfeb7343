// One frame of a busy UI scene: 500 objects (images, some with text) and 100 running tweens.
// Reports the CPU time of the frame's update (everything but drawing) and of drawing it headless,
// with SDL's renderer on the offscreen driver and with the soft renderer that headless runs use.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/tween/TweenValue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterComponents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "engine/window/Window.h"

namespace {

// Builds the scene once and then advances it by fixed steps, so the same sequence of frames is
// produced on each run. The renderer is made on the window, which therefore has to outlive the
// engine.
struct BusyScene {
    std::shared_ptr<engine::ManualFrameClock> clock = std::make_shared<engine::ManualFrameClock>();
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Engine> eng;
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "orvanta-bench-ui";

    explicit BusyScene(engine::RendererKind kind) {
        // Has to come before the window is created, since SDL picks its video driver when video
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions w;
        w.headless = true;
        window = engine::Window::create(w);
        engine::EngineOptions options;
        // Naming a root keeps Engine from falling back to the game's own asset folders, which it
        // does when the list is empty.
        options.assetRoots = {dataDir / "assets"};
        options.dataDir = dataDir;
        options.clock = clock;
        options.renderFrames = false;  // drawn separately, to time it on its own
        options.renderer = engine::Renderer::create(kind, window.get());
        eng = std::make_unique<engine::Engine>(std::move(options));
        engine::registerEngineComponents(eng->registry());

        auto* canvas = eng->createObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // BENCH_COUNT changes the size of the scene, so results with different values cannot be
        // compared. Text that is not a number gives 0 and with it an empty canvas.
        int count = std::getenv("BENCH_COUNT") ? std::atoi(std::getenv("BENCH_COUNT")) : 500;
        for (int i = 0; i < count; ++i) {
            auto* o = eng->createObject("Item" + std::to_string(i), canvas);
            auto& t = o->rectTransform();
            t.sizeDelta = {90, 90};
            // Ten items to a row: i = 37 lands at x = 7 * 100 - 450 = 250 and y = 3 * 36 - 900 =
            // -792. Rows are 36 apart but items are 90 high, so neighbouring rows overlap and
            // pixels are painted more than once.
            t.anchoredPosition = {float(i % 10) * 100 - 450, float(i / 10) * 36 - 900};
            auto* image = o->AddComponent<engine::Image>();
            image->color = engine::Color{0.2f + (i % 7) * 0.1f, 0.5f, 0.8f, 1};
            // One item in five carries a text, 100 of the 500. BENCH_NOTEXT leaves the texts out,
            // which shows their share of the cost.
            if (i % 5 == 0 && !std::getenv("BENCH_NOTEXT")) {
                auto* label = eng->createObject("Label", o)->AddComponent<engine::Text>();
                label->text = "W" + std::to_string(i);
                label->fontSize = 36;
            }
            // Picks i = 1, 6, 11 up to 496, which is 100 tweens for 500 items. None of them sits
            // on an item with a text.
            if (i % 5 == 1) {
                auto* rect = &o->rectTransform();
                // The tween swings between the item's own place and 120 units above it. Endless
                // loops keep the number of running tweens constant however long the benchmark
                // runs. The getters and setters hold a bare pointer to the rect, so the tween is
                // tied to the life of the object that owns it.
                eng->tweens().play(engine::tweenVec2([rect] { return rect->anchoredPosition; },
                                                     [rect](engine::Vec2 p) { rect->anchoredPosition = p; },
                                                     engine::Vec2{0, 120}, 1.5)
                                       .SetRelative()
                                       .SetLoops(-1, engine::LoopType::Yoyo)
                                       .SetTarget(rect, o->life()));
            }
        }
        // The first frame runs the Start hooks and has a time step of 0, so it is spent here and
        // not in a measurement.
        step();
    }
    ~BusyScene() {
        // The engine owns the renderer and goes before the window. The folder is removed last,
        // because the engine still commits its prefs there while closing.
        eng.reset();
        window.reset();
        std::filesystem::remove_all(dataDir);
    }
    void step() {
        clock->advance(1.0 / 60);
        eng->frame();
    }
};

void BM_UiFrameUpdate(benchmark::State& state) {
    // The renderer kind has no effect on the frame here: with renderFrames off the engine creates
    // no UIRenderer, so frame() draws nothing.
    BusyScene scene(engine::RendererKind::Soft);
    for (auto _ : state) scene.step();
    state.counters["tweens"] = double(scene.eng->tweens().activeCount());
}
BENCHMARK(BM_UiFrameUpdate)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The captures below bind kind, so their results come from one body and one scene and differ just
// by the renderer.
void BM_UiFrameRender(benchmark::State& state, engine::RendererKind kind) {
    BusyScene scene(kind);
    engine::UIRenderer renderer;
    renderer.render(*scene.eng, scene.eng->renderer());  // texts rasterised once, as in play
    for (auto _ : state) {
        scene.step();
        state.PauseTiming();
        state.ResumeTiming();
        renderer.render(*scene.eng, scene.eng->renderer());
    }
}
BENCHMARK_CAPTURE(BM_UiFrameRender, sdl, engine::RendererKind::Sdl)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_UiFrameRender, soft, engine::RendererKind::Soft)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
// The walk over the scene alone, for comparison.
BENCHMARK_CAPTURE(BM_UiFrameRender, null, engine::RendererKind::Null)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
