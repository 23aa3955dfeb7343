#include "tests/support/HeadlessApp.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Window.h"
#include "game/GameSetup.h"
#include "game/ads/AD.h"
#include "tests/support/WaitForWork.h"

namespace testing_support {

HeadlessApp::HeadlessApp(HeadlessOptions options)
    : options_(std::move(options)), dataDir_(options_.dataDir.empty() ? dir_ / "data" : options_.dataDir) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    start();
}

HeadlessApp::~HeadlessApp() {
    engine_.reset();  // its objects may still reach the game's contexts while they go
    if (options_.gameComponents) game::detach();
    window_.reset();
}

void HeadlessApp::start() {
    std::filesystem::path assets = ORVANTA_ASSETS_DIR;
    engine::EngineOptions options;
    options.assetRoots = options_.assetRoots;
    options.dataDir = dataDir_;
    clock_ = std::make_shared<engine::ManualFrameClock>();
    options.clock = clock_;
    options.renderFrames = options_.pixels;
    // The start-up's network probe stays on this machine (a closed port) unless a test serves it.
    std::vector<std::string> overrides{"analytics.probePage=http://127.0.0.1:9/"};
    overrides.insert(overrides.end(), options_.settings.begin(), options_.settings.end());
    options.settings = engine::Settings::load(assets / "settings.json", {}, overrides);
    if (options_.pixels) {
        engine::WindowOptions w;
        w.headless = true;
        window_ = engine::Window::create(w);
        options.renderer = engine::Renderer::create(engine::RendererKind::Soft, window_.get());
    }
    services_ = std::make_unique<platform::Services>(platform::makeFakeServices());
    if (options_.services) options_.services(*services_);
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    if (options_.gameComponents) {
        game::registerComponents(*engine_);
        game::attach(*engine_, *services_);
    }
}

void HeadlessApp::restart() {
    engine_.reset();  // its objects may still reach the game's contexts while they go
    if (options_.gameComponents) game::detach();
    window_.reset();
    start();
}

void HeadlessApp::step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        clock_->advance(dt);
        engine_->frame();
    }
}

bool HeadlessApp::finishLoads(double wallSeconds) {
    return testing_support::framesUntilWorkDone(
        *engine_, [&] { return engine_->resources().PendingLoads() == 0; }, [&] { step(1, 0); }, wallSeconds);
}

bool HeadlessApp::waitForAdStartUp(double wallSeconds) {
    // A frame's time (the first frame has none) starts the ads' creation on the SDK's thread;
    // then the clock stands, so the start-up's time-out cannot hand over before the ads are
    // there, however slow the thread.
    step(2);
    return testing_support::framesUntilWorkDone(
        *engine_, [] { return !AD::Current() || AD::Current()->afterInitRan; },
        [&] {
            step(1, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        wallSeconds);
}

void HeadlessApp::press(engine::Vec2 at, int finger) {
    engine_->input().injectPointerDown(finger, at);
}
void HeadlessApp::move(engine::Vec2 to, int finger) {
    engine_->input().injectPointerMove(finger, to);
}
void HeadlessApp::release(engine::Vec2 at, int finger) {
    engine_->input().injectPointerUp(finger, at);
}

void HeadlessApp::tap(engine::Vec2 at) {
    press(at);
    step();
    release(at);
    step();
}

void HeadlessApp::back() {
    engine_->input().injectBackKey();
}

std::optional<engine::Vec2> HeadlessApp::screenCenterOf(engine::GameObject& object) {
    auto* canvas = object.GetComponentInParent<engine::Canvas>();
    if (!canvas) return std::nullopt;
    auto& t = object.rectTransform();
    engine::Rect r = t.rect();
    return canvas->canvasToScreen(t.localToWorld().apply(r.center()));
}

}  // namespace testing_support
