#pragma once
// The engine: owns every service and runs one frame at a time. The app calls frame() sixty
// times a second; tests call it after advancing a manual clock.
//
// One frame: time, input, Start/Update, tasks, tweens, LateUpdate, destruction, scene switch,
// preference commit, render. A frame whose picture equals the one on screen draws nothing. Tasks owned by a
// component stop when it is disabled or destroyed.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/files/DataFolder.h"
#include "engine/font/FontLibrary.h"
#include "engine/http/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class EventSystem;
class FontLibrary;
class Input;
class Scene;
class UIRenderer;

struct EngineOptions {
    // Asset folders, searched in order; empty means assets/ and assets/generated/ of the source tree.
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataDir;      // empty: defaultDataFolder()
    std::shared_ptr<FrameClock> clock;  // null: the real clock
    Settings settings;
    std::unique_ptr<Renderer> renderer;  // null: the null renderer
    std::unique_ptr<Audio> audio;        // null: the null audio backend
    // Draw the UI at the end of every frame; headless tests that only read the scene turn it off.
    bool renderFrames = true;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void frame();

    const Time& time() const { return time_; }
    Time& time() { return time_; }
    FrameClock& clock() { return *clock_; }
    ComponentRegistry& registry() { return registry_; }
    Resources& resources() { return *resources_; }
    SceneManager& scenes() { return *scenes_; }
    // Text to bitmaps; opened on first use, so engines that draw no text never load a font.
    FontLibrary& fonts();
    Settings& settings() { return settings_; }
    // The preference store ("prefs.sqlite" in the data folder), committed at the end of every
    // frame that changed it, on pause and on quit.
    Prefs& prefs() { return *prefs_; }
    Http& http() { return *http_; }
    // Stepwise tasks, resumed after Update on unscaled frame time.
    TaskScheduler& tasks() { return tasks_; }
    // Tweens, advanced after the tasks; their global time scale leaves tasks alone.
    TweenManager& tweens() { return tweens_; }
    Renderer& renderer() { return *renderer_; }
    // The picture is drawn only on frames that change it; this asks for the next frame to be
    // drawn anyway (the window was uncovered and lost its pixels).
    void requestRedraw() { redrawRequested_ = true; }
    // Frames whose picture equalled the one on screen, so nothing was drawn or presented.
    long long framesSkipped() const { return framesSkipped_; }
    Audio& audio() { return *audio_; }
    Input& input() { return *input_; }
    EventSystem& eventSystem() { return *eventSystem_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The screen (window) size in pixels; canvases scale to it.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }

    // A new empty object, a root of the active scene or a child of `parent`.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // A copy of a template; the copy is named "Name(Clone)" unless keepName.
    GameObject* Instantiate(const Template& tpl, GameObject* parent, bool keepName = false);
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent, bool keepName = false);
    // A copy of a live object (references inside it point into the copy).
    GameObject* Instantiate(GameObject& original, GameObject* parent);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object) { scenes_->DontDestroyOnLoad(object); }

    // First object with this name in the active or persistent scene (active objects only).
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : liveScenes())
            for (auto& root : sceneRoots(*scene))
                if (auto* t = root->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Application state, as the phone reports it: pause when sent to the background, quit.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Hooks of subsystems that run inside the frame (the app and tests add input, rendering).
    Event<> beforeUpdate;  // after time, before Start/Update: input is dispatched here
    Event<> afterLateUpdate;
    Event<> endOfFrame;                   // after destruction and the scene switch: commit, render
    Event<Component&> componentDisabled;  // tasks owned by it stop
    Event<bool> applicationPaused;
    Event<> applicationQuit;

    // Lifecycle helpers used by GameObject and Component.
    void runAwakeAndEnable(Component& c);
    void runDisable(Component& c);
    void destroySceneNow(Scene& scene);

private:
    std::vector<Scene*> liveScenes() const;
    static const std::vector<std::unique_ptr<GameObject>>& sceneRoots(const Scene& scene);
    void collectComponents(GameObject& object, std::vector<Component*>& out) const;
    void advanceTime();
    void flushDestroyed();
    void destroyTreeHooks(GameObject& object);
    void callSafely(Component& c, const char* hook, void (Component::*fn)());
    void drawIfChanged();

    Settings settings_;
    std::filesystem::path dataDir_;
    std::shared_ptr<FrameClock> clock_;
    Time time_;
    Vec2 screenSize_{1080, 1920};
    double lastClock_ = 0;
    bool firstFrame_ = true;
    ComponentRegistry registry_;
    // Before the scenes, so that objects being destroyed can still reach them.
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<DataFolderLock> folderLock_;  // before the store, which relies on it
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<UIRenderer> uiRenderer_;
    // The frame on screen and the one recorded next; they trade places when the new one is drawn.
    DrawList frames_[2];
    int shownFrame_ = 0;
    bool redrawRequested_ = true;
    long long framesSkipped_ = 0;
    TaskScheduler tasks_;
    TweenManager tweens_;
    Subscription stopTasksOnDisable_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Component*> frameComponents_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

// Shorthands for code that holds an object but not the engine.
inline void Destroy(GameObject* object) {
    if (object) object->engine().Destroy(object);
}
inline void Destroy(Component* component) {
    if (component) component->engine().Destroy(component);
}

}  // namespace engine
