/*
 * Owns the parts of the engine and drives them one frame at a time. frame() moves the clock, polls
 * loads and replies, runs the component hooks, tasks and tweens, and then carries out what was
 * asked for meanwhile: destruction, the scene switch, the prefs commit and drawing. Destroy() just
 * queues, so the component pointers gathered for a frame stay valid until its hooks are done. New
 * objects are built first and enter a scene through GameObject::adopt. Hooks called through
 * callSafely cannot end the frame with an exception. quit() has to run before the scenes are shut
 * down, and the destructor sees to that.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/font/FontLibrary.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/serial/Fields.h"
#include "engine/serial/ObjectBuilder.h"
#include "engine/ui/UIRenderer.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "Engine";
// A long stall (debugger, suspended laptop) must not become one giant frame step.
constexpr double kMaxDelta = 0.25;
}  // namespace

Engine::Engine(EngineOptions options)
    : settings_(std::move(options.settings)),
      dataDir_(options.dataDir.empty() ? defaultDataFolder() : options.dataDir),
      clock_(options.clock ? options.clock : std::make_shared<SteadyFrameClock>()) {
    // The game's own folders are a fallback; a caller that names roots gets exactly those.
    if (options.assetRoots.empty()) {
        std::filesystem::path assets = ORVANTA_ASSETS_DIR;
        options.assetRoots = {assets, assets / "generated"};
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // A failure is logged and construction goes on, so the game can still start.
    if (ec) Log::error(kTag, "cannot create the data folder " + dataDir_.string() + ": " + ec.message());
    resources_ = std::make_unique<Resources>(std::move(options.assetRoots));
    // The lock comes before the prefs because its state decides how they are opened. A second copy
    // on the same folder gets read-only access and cannot overwrite the progress of the first.
    folderLock_ = std::make_unique<DataFolderLock>(dataDir_);
    auto access = Prefs::Access::ReadWrite;
    if (folderLock_->state() == DataFolderLock::State::TakenByAnother) {
        Log::error(kTag, "another copy of the game is running on the data folder " + dataDir_.string() +
                             "; this copy does not save progress");
        access = Prefs::Access::ReadOnly;
    }
    prefs_ = std::make_unique<Prefs>(dataDir_ / "prefs.sqlite", access);
    http_ = std::make_unique<Http>();
    // Null versions stand in for a missing renderer or audio, so the rest of the engine need not
    // test for either.
    renderer_ = options.renderer ? std::move(options.renderer) : Renderer::createNull();
    audio_ = options.audio ? std::move(options.audio) : Audio::createNull();
    if (options.renderFrames) uiRenderer_ = std::make_unique<UIRenderer>();
    // These three receive the engine while it is still being constructed, so they come after the
    // resources, prefs, renderer and audio they could reach through it.
    scenes_ = std::make_unique<SceneManager>(*this);
    input_ = std::make_unique<Input>(*this);
    eventSystem_ = std::make_unique<EventSystem>(*this, *input_);
    lastClock_ = clock_->seconds();
    // As in engines of this kind, deactivating a behaviour ends its running tasks.
    stopTasksOnDisable_ = Subscription(componentDisabled, [this](Component& c) { tasks_.stopAll(c.life()); });
}

// Quit hooks and the last prefs commit run while the parts still exist. The scenes are shut down
// in the body, before member destruction starts, because their components may use the other parts
// in their last hooks.
Engine::~Engine() {
    if (!quitRequested_) quit();
    shutDown_ = true;
    scenes_->shutdown();
}

// Created on first use, so an engine that asks for no fonts never pays for the library.
FontLibrary& Engine::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontLibrary>();
    return *fonts_;
}

void Engine::advanceTime() {
    double now = clock_->seconds();
    // The first frame has a step of 0, which keeps start-up time out of the game. After a stall of
    // 3 seconds the step is 0.25, and a clock that runs backwards gives 0. lastClock_ still takes
    // the real time, so what was cut off is not made up later.
    double dt = firstFrame_ ? 0 : std::clamp(now - lastClock_, 0.0, kMaxDelta);
    firstFrame_ = false;
    lastClock_ = now;
    time_.unscaledDeltaTime = float(dt);
    time_.deltaTime = float(dt);
    time_.unscaledTime += dt;
    time_.time += dt;
    // Follows the sum of the limited steps, so after a 3 second stall it has grown by 0.25 and
    // lags behind the wall clock.
    time_.realtimeSinceStartup = time_.unscaledTime;
    ++time_.frameCount;
}

void Engine::frame() {
    advanceTime();
    resources_->poll();
    http_->poll();
    scenes_->update();
    beforeUpdate.raise();

    // The list is fixed before the first hook runs. A component added during Update is not in it
    // and gets its Start in the next frame.
    frameComponents_.clear();
    for (Scene* scene : liveScenes())
        for (size_t i = 0; i < sceneRoots(*scene).size(); ++i)
            collectComponents(*sceneRoots(*scene)[i], frameComponents_);
    for (Component* c : frameComponents_) {
        // Checked again for each component, because a hook that ran earlier in this loop may have
        // switched it off.
        if (!c->isActiveAndEnabled()) continue;
        if (!c->started_) {
            // Set before the call, so a Start that throws is not tried again in the next frame.
            c->started_ = true;
            callSafely(*c, "Start", &Component::Start);
            // Start may disable its own component or object, and Update must then be left out.
            if (!c->isActiveAndEnabled()) continue;
        }
        callSafely(*c, "Update", &Component::Update);
    }
    // Tasks and tweens run between the two hooks, so LateUpdate sees the positions they set in
    // this frame.
    tasks_.update(time_.unscaledDeltaTime);
    tweens_.update(time_.unscaledDeltaTime);
    for (Component* c : frameComponents_)
        if (c->started_ && c->isActiveAndEnabled()) callSafely(*c, "LateUpdate", &Component::LateUpdate);
    afterLateUpdate.raise();
    frameComponents_.clear();

    // From here on components may be freed, which is why the list of bare pointers was emptied
    // just before.
    flushDestroyed();
    // A scene just switched to has not run its Start hooks, where screens fill in their texts and
    // pictures: the window keeps the picture before it for this one frame.
    const bool switched = scenes_->applyPendingSwitch();
    // Gathers the changes of the frame into one commit. It follows destruction and the scene
    // switch, so values written by OnDestroy hooks are included.
    if (prefs_->dirty()) prefs_->commit();
    endOfFrame.raise();
    if (uiRenderer_ && !switched) drawIfChanged();
}

// Keeps two command lists: frames_[shownFrame_] describes the picture on the screen and the other
// one is recorded anew. They change roles after a draw, so with shownFrame_ at 0 the recording
// goes to 1, and the next one to 0.
void Engine::drawIfChanged() {
    // Recording walks the scene like drawing does, but costs a fraction of filling the pixels;
    // whatever moved, faded, changed text or picture shows up as a different command list.
    DrawList& next = frames_[1 - shownFrame_];
    uiRenderer_->render(*this, next);
    std::vector<RectF> changed = next.changedSince(frames_[shownFrame_]);
    if (redrawRequested_) {
        next.replay(*renderer_);  // the window lost its pixels: all of them again
    } else if (!changed.empty()) {
        next.replay(*renderer_, changed);
    } else {
        // Returns without changing roles: the list on the screen stays the one to compare with.
        ++framesSkipped_;
        return;
    }
    redrawRequested_ = false;
    shownFrame_ = 1 - shownFrame_;
}

// The active scene can be missing, the persistent one cannot. Its place at the end means its hooks
// run after those of the active scene.
std::vector<Scene*> Engine::liveScenes() const {
    std::vector<Scene*> scenes;
    if (scenes_->activeScene()) scenes.push_back(scenes_->activeScene());
    scenes.push_back(&scenes_->persistentScene());
    return scenes;
}

const std::vector<std::unique_ptr<GameObject>>& Engine::sceneRoots(const Scene& scene) {
    return scene.roots_;
}

// Walks depth first, an object's own components before those of its children, which sets the order
// of the hooks. An inactive object cuts off its whole subtree, while a disabled component leaves
// out just itself.
void Engine::collectComponents(GameObject& object, std::vector<Component*>& out) const {
    if (!object.activeSelf() || object.destroying()) return;
    for (auto& c : object.components_)
        if (c->enabled_ && !c->destroying_) out.push_back(c.get());
    for (auto& child : object.children_) collectComponents(*child, out);
}

// Logs what a hook throws and returns normally, so one failing component does not stop the others.
// The caller is not told, which is why the state flags are set before the call.
void Engine::callSafely(Component& c, const char* hook, void (Component::*fn)()) {
    try {
        (c.*fn)();
    } catch (const std::exception& e) {
        Log::error(kTag, std::string(hook) + " of " + c.typeName() + " on '" + c.gameObject().name() +
                             "' threw: " + e.what());
    } catch (...) {
        Log::error(kTag,
                   std::string(hook) + " of " + c.typeName() + " on '" + c.gameObject().name() + "' threw");
    }
}

// Awake runs once, even for a disabled component; OnEnable also needs an enabled component and an
// active object. That is tested after Awake, which may itself have changed it. Setting
// enableCalled_ before the hook keeps a nested call from running OnEnable twice.
void Engine::runAwakeAndEnable(Component& c) {
    if (c.destroying_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        callSafely(c, "Awake", &Component::Awake);
    }
    if (c.enabled_ && !c.enableCalled_ && c.gameObject_->activeInHierarchy()) {
        c.enableCalled_ = true;
        callSafely(c, "OnEnable", &Component::OnEnable);
    }
}

// The counterpart of OnEnable: nothing happens unless that hook was called before. The signal
// comes after OnDisable, so tasks started inside that hook are stopped as well.
void Engine::runDisable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    callSafely(c, "OnDisable", &Component::OnDisable);
    componentDisabled.raise(c);
}

// Without a parent the object becomes a root of the active scene.
GameObject* Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    return GameObject::adopt(std::move(object), parent, parent ? nullptr : scenes_->activeScene());
}

GameObject* Engine::Instantiate(const Template& tpl, GameObject* parent, bool keepName) {
    ObjectBuilder builder(*this, tpl.name);
    // The tree is built and named while still outside the scene, then handed over whole.
    auto tree = builder.build(tpl.root);
    if (!keepName) tree->setName(tree->name() + "(Clone)");
    return GameObject::adopt(std::move(tree), parent, parent ? nullptr : scenes_->activeScene());
}

GameObject* Engine::Instantiate(std::string_view templatePath, GameObject* parent, bool keepName) {
    auto tpl = resources_->loadTemplate(templatePath);
    if (!tpl) {
        Log::error(kTag, "missing template '" + std::string(templatePath) + "'; an empty object stands in");
        Template empty{std::string(templatePath), nlohmann::json{{"name", std::string(templatePath)}}};
        return Instantiate(empty, parent, keepName);
    }
    return Instantiate(*tpl, parent, keepName);
}

GameObject* Engine::Instantiate(GameObject& original, GameObject* parent) {
    // The copy is made by writing the original to JSON and building from that, so state that
    // serialize leaves out is not copied. The table has to be the same in both steps, since
    // references to objects outside the tree are written as numbers into it.
    ReferenceTable refs(&original);
    nlohmann::json node = ObjectBuilder::serialize(original, refs);
    ObjectBuilder builder(*this, original.name());
    // External references written as "#ext:N" resolve through the same table.
    ReferenceTable& table = refs;
    auto tree = builder.buildWith(node, table);
    tree->setName(original.name() + "(Clone)");
    return GameObject::adopt(std::move(tree), parent, parent ? nullptr : scenes_->activeScene());
}

// Queues a handle and leaves the object alive until flushDestroyed. Asking twice queues two
// handles; the second finds nothing when its turn comes.
void Engine::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    destroyComponents_.emplace_back(component);
}

// Goes from the leaves up, so a child's OnDestroy still finds its parent's components in place.
// OnDestroy is kept to components whose Awake has run.
void Engine::destroyTreeHooks(GameObject& object) {
    for (auto& child : object.children_) destroyTreeHooks(*child);
    for (auto& c : object.components_) {
        runDisable(*c);
        if (c->awoken_) callSafely(*c, "OnDestroy", &Component::OnDestroy);
    }
}

void Engine::flushDestroyed() {
    // Destroying may ask for more destruction (OnDestroy hooks); loop until quiet.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The batch is taken out of the member first, so hooks can queue more without disturbing
        // this loop. The clear() puts the moved-from vector into a known state; new requests wait
        // for the next round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components) {
            Component* c = h.get();
            if (!c || c->destroying_) continue;
            runDisable(*c);
            c->destroying_ = true;
            if (c->awoken_) callSafely(*c, "OnDestroy", &Component::OnDestroy);
            // Disabling has already stopped the tasks of an enabled component. This second stop
            // catches those started in OnDestroy or owned by a component that was never enabled.
            tasks_.stopAll(c->life());
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects) {
            GameObject* o = h.get();
            if (!o || o->destroying_) continue;
            // Hooks run while the tree still hangs in its scene, so they can look up parents and
            // siblings. After that it is marked, detached and freed.
            destroyTreeHooks(*o);
            o->markDestroying();
            auto tree = o->detach();
            tree.reset();
        }
    }
}

// Works at once instead of queueing. Hooks for the whole scene come first, then the marks, then
// the freeing, so an OnDestroy in one root can still reach objects in another.
void Engine::destroySceneNow(Scene& scene) {
    for (auto& root : scene.roots_) destroyTreeHooks(*root);
    for (auto& root : scene.roots_) root->markDestroying();
    scene.roots_.clear();
}

// Searches the active scene before the persistent one, and within a scene tries each root as a
// starting point as well. A match that is inactive is passed over and the search goes on; the
// result is null when none is left.
GameObject* Engine::Find(std::string_view nameOrPath) const {
    for (Scene* scene : liveScenes()) {
        if (auto* o = scene->find(nameOrPath); o && o->activeInHierarchy()) return o;
        for (auto& root : scene->roots_)
            if (auto* o = root->find(nameOrPath); o && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

// Tells components and listeners about a change of state and ignores repeats. frame() does not
// look at paused_, so frames go on running unless the caller stops calling it.
void Engine::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (Scene* scene : liveScenes()) {
        std::vector<Component*> all;
        for (auto& root : scene->roots_) collectComponents(*root, all);
        for (Component* c : all)
            if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
    applicationPaused.raise(paused);
    // A paused application may be ended by the system without a quit, so progress is saved now,
    // after the handlers have had the chance to write theirs.
    if (paused) prefs_->commit();
}

void Engine::quit() {
    if (quitRequested_) return;
    // Set before the hooks, so a handler that calls quit() again returns at once. The commit comes
    // last and takes in what the hooks have stored.
    quitRequested_ = true;
    for (Scene* scene : liveScenes()) {
        std::vector<Component*> all;
        for (auto& root : scene->roots_) collectComponents(*root, all);
        for (Component* c : all)
            if (c->isActiveAndEnabled()) callSafely(*c, "OnApplicationQuit", &Component::OnApplicationQuit);
    }
    applicationQuit.raise();
    prefs_->commit();
}

}  // namespace engine
