#pragma once
// The persistent cache of the panel templates the game opens often, and the one place through
// which screens change scene. Templates live in "templates/old/" (classic mode) or
// "templates/theme/theme_" (theme mode); the cache holds those of one mode and is emptied when the
// mode changes. Every cached template remembers the mode it was loaded for, so a load that was
// under way across a mode change never serves the other mode.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"

class PreLoading : public engine::Component {
    ORVANTA_COMPONENT(PreLoading)
public:
    // Always preloaded.
    std::vector<std::string> namearr{"shangc"};
    // Preloaded for the whole run until removed.
    std::vector<std::string> GlobalandTime;
    // Already asked for by a screen.
    std::vector<std::string> Scenearr;
    // The mode the cache was filled for: -1 none yet, 0 classic, 1 theme mode.
    int theme = -1;

    // The instance; made on first use on a new object "PreLoadobj" that survives scene loads.
    static PreLoading& instance();

    // (Re)fills the cache for the current mode; nothing when it already holds that mode.
    void init();
    // Loads the template in the background and caches it under `name`.
    engine::Task Preloadable(std::string name);
    // Loads the template now, by the path rule, without caching it here.
    std::shared_ptr<const engine::Template> loadpreforName(std::string_view name);
    // The cached template of the current mode, else the immediate load; null when there is none.
    std::shared_ptr<const engine::Template> gettranForname(std::string_view name);
    void ScenePreAdd(std::string_view name);
    void GlobalandTimeAdd(std::string_view name);
    void GlobalandTimeRemove(std::string_view name);
    // Replaces the scene at the end of the frame. A scene that is missing or unreadable is not
    // loaded: the current one stays, the curtain opens and input comes back, and false is returned.
    bool loadScene(std::string_view name);
    // Kept for the home screens, which call it before a level; there is nothing to clear.
    void SceneClear() {}

    bool IsCached(std::string_view name) const;
    // Background loads started and not yet ended.
    int LoadsUnderWay() const { return loading_; }
    // 0 classic, 1 theme mode, from ShareClass::Theme.
    static int CurrentMode();
    // The resource path of a template in a mode.
    static std::string TemplatePath(std::string_view name, int mode);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Cached {
        std::shared_ptr<const engine::Template> tpl;
        int mode = 0;
    };
    bool wanted(const std::string& name) const;
    void startLoad(const std::string& name);

    std::map<std::string, Cached, std::less<>> pretran;
    // Counts cache empties; a load that began before one stores nothing.
    int generation_ = 0;
    int loading_ = 0;

    static inline engine::Handle<PreLoading> single;
};
