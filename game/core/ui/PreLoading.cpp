/*
 * Loads panel templates in background coroutines and serves them by name for the current mode,
 * with an immediate load when the cache has no match. init starts the loads of the standing lists,
 * Preloadable puts each result into pretran, and gettranForname reads it from there. Mode and
 * generation are checked again when a load ends, because either may have changed while it ran.
 * Scene changes also pass through here, and a failed one is reported to the curtain.
 */
#include "game/core/ui/PreLoading.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/TransitionCtrl.h"

namespace {
constexpr std::string_view kTag = "PreLoading";

bool contains(const std::vector<std::string>& list, std::string_view name) {
    return std::ranges::find(list, name) != list.end();
}
}  // namespace

PreLoading& PreLoading::instance() {
    // Awake is what sets `single`, so the dereference below relies on it having run by the time
    // AddComponent returns.
    if (!single) {
        auto& eng = GameContext::engine();
        engine::GameObject* object = eng.createObject("PreLoadobj");
        object->AddComponent<PreLoading>();
    }
    return *single;
}

void PreLoading::Awake() {
    if (single && single.get() != this) {
        engine::Log::warning(kTag, "a second template cache removes itself");
        engine::Destroy(this);
        return;
    }
    single = engine::Handle<PreLoading>(this);
    engine().DontDestroyOnLoad(&gameObject());
}

void PreLoading::OnDestroy() {
    // A second instance that removes itself must not clear the handle to the first one.
    if (single.get() == this) single.reset();
}

int PreLoading::CurrentMode() {
    return ShareClass::Theme > 0 ? 1 : 0;
}

std::string PreLoading::TemplatePath(std::string_view name, int mode) {
    // For "shangc", mode 1 gives templates\theme\theme_shangc and mode 0 gives
    // templates\old\shangc.
    return std::string(mode ? "templates\\theme\\theme_" : "templates\\old\\") + std::string(name);
}

void PreLoading::init() {
    const int m = CurrentMode();
    if (theme != -1 && theme == m) return;
    if (theme != -1) {
        pretran.clear();
        // Loads still running from before the clear carry the old number and are dropped when they
        // end, even if the mode has switched back by then.
        ++generation_;
    }
    theme = m;
    for (auto& name : namearr) startLoad(name);
    for (auto& name : GlobalandTime) startLoad(name);
}

void PreLoading::startLoad(const std::string& name) {
    // Preloadable takes the name by value, so the coroutine keeps its own copy while the list it
    // came from grows or loses the entry.
    StartCoroutine(Preloadable(name));
}

bool PreLoading::wanted(const std::string& name) const {
    return contains(namearr, name) || contains(GlobalandTime, name) || contains(Scenearr, name);
}

engine::Task PreLoading::Preloadable(std::string name) {
    // Counts in the destructor so that each early co_return below lowers loading_ too.
    struct Counted {
        int& n;
        explicit Counted(int& count) : n(++count) {}
        ~Counted() { --n; }
    } counted(loading_);
    const int mode = CurrentMode();
    const int generation = generation_;
    const std::string path = TemplatePath(name, mode);
    auto request = engine().resources().loadAsync(path);
    co_await request;
    // A theme of -1 is let through because GlobalandTimeAdd can start a load before the first
    // init. The wanted test drops a name removed while its file was loading.
    if (generation != generation_ || mode != CurrentMode() || (theme != -1 && theme != mode) || !wanted(name))
        co_return;
    if (!request->bytes()) co_return;  // the immediate load will say so if it is ever opened
    // Resolved like the immediate load: a skin file cached as read would open as an empty shell.
    auto tpl = engine().resources().parseTemplate(path, *request->bytes());
    if (!tpl) {
        engine::Log::error(kTag, "template '" + path + "' cannot be read; not cached");
        co_return;
    }
    pretran[name] = {std::move(tpl), mode};
}

std::shared_ptr<const engine::Template> PreLoading::loadpreforName(std::string_view name) {
    const int mode = CurrentMode();
    std::string path =
        std::string(mode ? "Templates\\theme\\Theme_" : "Templates\\old\\") + std::string(name);
    return engine().resources().loadTemplate(path);
}

std::shared_ptr<const engine::Template> PreLoading::gettranForname(std::string_view name) {
    // A mode change since the last fill empties the cache before anything is served from it.
    if (theme != -1 && theme != CurrentMode()) init();
    if (auto it = pretran.find(name); it != pretran.end() && it->second.mode == CurrentMode())
        return it->second.tpl;
    return loadpreforName(name);
}

bool PreLoading::IsCached(std::string_view name) const {
    auto it = pretran.find(name);
    return it != pretran.end() && it->second.mode == CurrentMode();
}

void PreLoading::ScenePreAdd(std::string_view name) {
    init();
    if (contains(Scenearr, name)) return;
    Scenearr.emplace_back(name);
    startLoad(Scenearr.back());
}

void PreLoading::GlobalandTimeAdd(std::string_view name) {
    if (contains(GlobalandTime, name)) return;
    // The name must be listed before its load starts, since wanted() rejects a result whose name
    // is in none of the lists.
    GlobalandTime.emplace_back(name);
    startLoad(GlobalandTime.back());
}

void PreLoading::GlobalandTimeRemove(std::string_view name) {
    std::erase(GlobalandTime, name);
    if (auto it = pretran.find(name); it != pretran.end()) pretran.erase(it);
}

bool PreLoading::loadScene(std::string_view name) {
    if (!engine().resources().loadScene(name)) {
        engine::Log::error(kTag, "scene '" + std::string(name) + "' cannot be loaded; staying on this one");
        TransitionCtrl::SceneLoadFailed();
        return false;
    }
    engine().scenes().LoadScene(name);
    return true;
}
