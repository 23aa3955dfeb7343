// Orvanta on the desktop: settings, window, and the frame loop at 60 frames a second.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/input/Input.h"
#include "engine/time/FramePacer.h"
#include "engine/window/Window.h"
#include "game/GameSetup.h"
#include "platform/Services.h"

namespace {

constexpr std::string_view kTag = "App";

// Window events that are the application's own business: focus, minimising and quitting.
void handleEvent(engine::Engine& eng, const engine::InputEvent& e) {
    using Kind = engine::InputEventKind;
    // Pointer, text and key events are passed on to Input; the pause, redraw and quit cases act on
    // the engine itself.
    engine::Input& input = eng.input();
    engine::Vec2 at{e.position.x, e.position.y};
    switch (e.kind) {
        case Kind::PointerDown:
            input.injectPointerDown(e.finger, at);
            break;
        case Kind::PointerMove:
            input.injectPointerMove(e.finger, at);
            break;
        case Kind::PointerUp:
            input.injectPointerUp(e.finger, at);
            break;
        case Kind::BackKey:
            input.injectBackKey();
            break;
        case Kind::TextInput:
            input.injectText(e.text);
            break;
        case Kind::KeyDown:
            // Translates the window's key names into those of Input. Just these two keys go
            // through; other key presses are dropped here, and typed characters arrive as
            // TextInput instead.
            if (e.key == engine::InputKey::Backspace) input.injectKeyDown(engine::Input::Key::Backspace);
            if (e.key == engine::InputKey::Return) input.injectKeyDown(engine::Input::Key::Return);
            break;
        case Kind::Quit:
            eng.quit();
            break;
        case Kind::FocusLost:
        // Losing the focus and being minimised can come together. Engine::setPaused returns early
        // when the state is unchanged, so the pair pauses once, and the first of the two opposite
        // events resumes.
        case Kind::Minimized:
            eng.setPaused(true);
            break;
        case Kind::FocusGained:
        case Kind::Restored:
            eng.setPaused(false);
            break;
        case Kind::Resized:
            break;  // the size is read from the window every frame
        case Kind::Exposed:
            eng.requestRedraw();
            break;
    }
}

}  // namespace

// Returns 2 for wrong arguments, 1 when no window opens and 0 otherwise. The window and the
// services are declared outside the engine's block, so both are still alive while the engine shuts
// down.
int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    engine::limitHeaps();
    auto cl = app::parseCommandLine(argc, argv);
    if (!cl) return 2;
    if (cl->help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    // SDL looks at this variable when its video part starts, so it has to be set before the window
    // is created. The last argument replaces a value already in the environment.
    if (cl->headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);

    std::filesystem::path assets = ORVANTA_ASSETS_DIR;
    engine::EngineOptions options;
    using UserFile = engine::Settings::UserFile;
    // Without --settings the default user file is used. A file named on the command line is marked
    // as Given, which lets the loader tell the two cases apart.
    options.settings = cl->userSettings.empty()
                           ? engine::Settings::load(assets / "settings.json",
                                                    engine::Settings::defaultUserFile(), cl->assignments)
                           : engine::Settings::load(assets / "settings.json", cl->userSettings,
                                                    cl->assignments, UserFile::Given);
    options.dataDir = cl->dataDir;

    // Before the window: the choice may ask OpenGL in a child process.
    auto rendererKind = engine::Renderer::chooseForWindow(
        options.settings.getString("window.renderer", "auto"), cl->headless);
    engine::WindowOptions windowOptions;
    windowOptions.headless = cl->headless;
    auto window = engine::Window::create(windowOptions);
    if (!window) {
        engine::Log::error(kTag, "no window could be opened");
        return 1;
    }
    options.renderer = engine::Renderer::create(rendererKind, window.get());
    options.audio = engine::Audio::create(cl->headless ? engine::AudioKind::Null : engine::AudioKind::Sdl);
    // A copy, because options is moved into the engine below while the frame loop setup still
    // reads a setting afterwards.
    engine::Settings settings = options.settings;
    // Resolved once here, so that the engine and the services work in the same folder.
    std::filesystem::path dataDir = cl->dataDir.empty() ? engine::defaultDataFolder() : cl->dataDir;
    options.dataDir = dataDir;
    platform::Services services = platform::makeDesktopServices(settings, dataDir);
    {
        engine::Engine eng(std::move(options));
        game::setUp(eng, services);

        using clock = std::chrono::steady_clock;
        std::vector<engine::InputEvent> events;
        bool frameStats = settings.getBool("window.frameStats");
        engine::FramePacer pacer({.target = eng.time().targetFrameRate}, clock::now());
        // A negative count runs until quit is requested, and --frames 0 runs no frame at all. The
        // quit flag is looked at between frames, so the frame that received the Quit event is
        // still completed.
        for (long long frame = 0; !eng.quitRequested() && (cl->frames < 0 || frame < cl->frames); ++frame) {
            events.clear();
            window->pollEvents(events);
            if (!events.empty()) pacer.input(clock::now());
            auto size = window->size();
            // The size is set before the events are handed on, so pointer positions and this
            // frame's layout go by the same window size.
            eng.setScreenSize({float(size.width), float(size.height)});
            for (auto& e : events) handleEvent(eng, e);
            eng.frame();

            // Read again after the frame, since the frame's hooks may have changed the target
            // rate.
            pacer.setTargetRate(eng.time().targetFrameRate);
            const auto now = clock::now();
            const auto period = pacer.period(now);
            const auto next = pacer.frameEnded(now);
            // If next lies one period after the missed deadline, the sum gives the lateness: with
            // a period of 16 ms, a deadline at 100 and an end at 103, next is 116 and 103 - 116 +
            // 16 = 3 ms, logged as 3000 us.
            if (frameStats && pacer.lastFrameLate())
                engine::Log::info(kTag, "late frame: " + std::to_string((now - next + period) / 1us) + " us");
            // Left alone, the loop wakes for the player's first touch; at play it keeps its pace.
            if (pacer.quiet(now))
                window->waitForEvents(next);
            else
                std::this_thread::sleep_until(next);
        }
        // When the frame count ended the loop, nobody has asked to quit yet, and this call runs
        // the quit hooks and commits the prefs. After a Quit event it returns at once.
        eng.quit();
    }  // the engine (and its renderer) goes before the window
    game::detach();
    return 0;
}
