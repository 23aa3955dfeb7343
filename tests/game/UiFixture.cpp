/*
 * Builds the screen that the UI tests run on and gives them ways to drive it. The constructor
 * registers the components, adds the asset roots, resets the static state and then makes the
 * canvas with its hidden overlay, in that order. Templates are written as JSON under the test's
 * own asset folder. Input is injected into the engine and takes effect through frame(), as does
 * work handed to inFrame.
 */
#include "tests/game/UiFixture.h"

#include <algorithm>
#include <fstream>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/layout/CanvasFitter.h"
#include "game/core/ui/layout/GameCanvasMatch.h"
#include "game/core/ui/tanchuang.h"
#include "tests/support/HeadlessApp.h"

namespace game_testing {
namespace {

class FrameCall : public engine::Component {
    ORVANTA_COMPONENT(FrameCall)
public:
    std::function<void()> call;
    void Update() override {
        // The exchange empties the member before the call runs, so the function cannot run a
        // second time, while the temporary keeps its captures alive until it returns.
        if (call) std::exchange(call, nullptr)();
        engine::Destroy(this);
    }
};

void resetUiState() {
    game::resetStatics();
}

}  // namespace

UiFixture::UiFixture() {
    game::registerComponents(*eng);
    // The game's own assets after the test's, for the shared panel pieces.
    eng->resources().addRoot(ORVANTA_ASSETS_DIR);
    resetUiState();  // the texts, among the rest, come from this engine's resources
    canvas = eng->createObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    overlay = eng->createObject("zhepanl", canvas);
    overlay->rectTransform().anchorMin = {0, 0};
    overlay->rectTransform().anchorMax = {1, 1};
    overlay->rectTransform().sizeDelta = {0, 0};
    overlay->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    overlay->SetActive(false);
    // Assigned after the reset above, which could otherwise clear it again.
    ShareClass::zhepanl = overlay;
}

// Runs before the base fixture is torn down, so the statics let go of engine objects while the
// engine still exists.
UiFixture::~UiFixture() {
    resetUiState();
}

void UiFixture::writeAsset(const std::string& path, const nlohmann::json& content) const {
    auto file = dir / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content.dump(1);
}

void UiFixture::writePanel(const std::string& name, int mode, const std::string& rootName,
                           const std::string& component, bool active) const {
    // In this JSON library a braced list of string-and-value pairs becomes an object. The extra
    // pair of braces around components and children is what makes them arrays.
    nlohmann::json panel = {
        {"name", rootName},
        {"active", active},
        {"rect", {{"size", {800, 1000}}}},
        {"components", {{{"type", component}}, {{"type", "Image"}}}},
        {"children",
         {{{"name", "Button"},
           {"rect", {{"pos", {0, -300}}, {"size", {300, 120}}}},
           {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}},
    };
    std::string path = PreLoading::TemplatePath(name, mode) + ".json";
    // Outside Windows a backslash is an ordinary character in a file name, so the folders would
    // not be created.
    std::replace(path.begin(), path.end(), '\\', '/');
    writeAsset(path, panel);
}

void UiFixture::inFrame(std::function<void()> call) {
    eng->createObject("FrameCall")->AddComponent<FrameCall>()->call = std::move(call);
    frame();
}

void UiFixture::runFor(double seconds, double dt) {
    // The small margin absorbs rounding. Ten steps of 0.1 add up to slightly less than 1, and
    // without it one second would take an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
}

void UiFixture::tap(engine::GameObject& object) {
    auto at = testing_support::HeadlessApp::screenCenterOf(object);
    // A failed ASSERT returns from this function only: no touch is injected, and the calling test
    // goes on, marked as failed.
    ASSERT_TRUE(at) << object.name() << " is not on a canvas";
    eng->input().injectPointerDown(0, *at);
    frame();
    eng->input().injectPointerUp(0, *at);
    frame();
}

void UiFixture::pressBack() {
    eng->input().injectBackKey();
    frame();
}

engine::NullAudio& UiFixture::audio() {
    // Casting to a reference throws std::bad_cast if the engine runs with another audio backend.
    return dynamic_cast<engine::NullAudio&>(eng->audio());
}

}  // namespace game_testing
