/*
 * Loads promoted apps' tiles in the background and puts them on a strip in the current scene.
 * Start begins the loading passes, which set pushConfig, work out from the preferences how many
 * tiles are due, and fill assetDic with tile templates. Separately, each scene load resets
 * showedDic and creates a new hidden strip. Push joins the two sides: once a pass has finished, it
 * instantiates the loaded templates into the strip, shows it and queues one analytics report per
 * tile. Everything that waits is a coroutine, so Push can run between any two steps of a later
 * pass.
 */
#include "game/promo/PushManager.h"

#include <algorithm>
#include <system_error>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/GameServices.h"
#include "game/core/state/GameContext.h"
#include "game/core/util/HttpWaitUtil.h"
#include "game/promo/AndroidUtil.h"
#include "game/promo/PushAssetPack.h"
#include "game/promo/PushPanelCtrl.h"

namespace PushUtil {
namespace {
constexpr std::string_view kTag = "PushManager";
constexpr const char* kReportNames[] = {"PushShow", "PushClick", "PushInstalled"};

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// One GET with its time-out in frame time; the task awaits `done`.
struct Fetch {
    bool done = false;
    bool ok = false;
    std::string body;
    std::unique_ptr<kvUtil::HttpWaitUtil> wait;
};

// An empty URL gives a fetch that is already done with ok false, so callers need no case of their
// own for a missing host. The callback writes through a raw pointer, so the caller must hold the
// returned pointer until done is set; the coroutines here keep it in a local across their
// co_await.
std::shared_ptr<Fetch> startFetch(engine::Engine& engine, const std::string& url, double timeout,
                                  std::size_t maxBytes) {
    auto fetch = std::make_shared<Fetch>();
    if (url.empty()) {
        fetch->done = true;
        return fetch;
    }
    auto request = engine.http().get(url, maxBytes);
    fetch->wait = kvUtil::HttpWaitUtil::DoHttpRequest(
        engine, request,
        [f = fetch.get(), request](bool ok) {
            f->ok = ok;
            if (ok) f->body = request->body();
            f->done = true;
        },
        timeout);
    return fetch;
}

// kServerFolder begins with a slash, so "host/" and "host//" both have to become "host" before it
// is appended.
std::string withoutSlash(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

// state is the index into kReportNames: 0 for a tile shown, 1 for a click, 2 for an app found
// newly installed. Other values are dropped before the array is read.
void PushStateReport(int state, const std::string& package) {
    if (state < 0 || state > 2) return;
    const char* name = kReportNames[state];
    engine::Log::info("Flurry", std::string("Flurry:PushState:") + name + ":" + package);
    GameServices::current().analytics->LogEvent(name, "pkg", package);
}
}  // namespace

void PushManager::fields(engine::Fields& f) {
    f("pushPanel", pushPanel)("multiCanvas", multiCanvas)("canvasTag", canvasTag)(
        "DesignCellSize", DesignCellSize)("SizeMode", sizeMode)("PanelSize", PanelSize)("CellSize", CellSize)(
        "CellSpacing", CellSpacing)("PanelHeight", PanelHeight)("ShowMode", showMode)("Delay", Delay)(
        "eliminateSelf", eliminateSelf)("appPackageName", appPackageName);
}

// Looks for a manager already in the scenes before making one, and returns null while no game is
// attached or no scene is active. instance may thus be set before Start runs, which is why Start
// removes only a manager that differs from it.
PushManager* PushManager::Instance() {
    if (!instance && GameContext::IsSet()) {
        auto& engine = GameContext::engine();
        instance = engine.FindObjectOfType<PushManager>(true);
        if (!instance && !engine.scenes().activeScene()) {
            engine::Log::warning(kTag, "no scene yet to hold the promotion manager");
            return nullptr;
        }
        if (!instance) {
            engine::GameObject* object = engine.createObject(std::string(kObjectName));
            engine.DontDestroyOnLoad(object);
            instance = object->AddComponent<PushManager>();
        }
    }
    return instance.get();
}

void PushManager::ResetStatics() {
    instance = nullptr;
    panelData = {};
}

void PushManager::Start() {
    if (instance && instance.get() != this) {
        engine::Log::warning(kTag, "a second promotion manager removes itself");
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    serverURL = withoutSlash(engine().settings().getString(kHostSetting));
    // Without a host both URLs stay empty: the configuration fetch then fails at once, the cached
    // or packaged copy is used, and UpdateAssets, which needs serverURL, is not reached.
    if (!serverURL.empty()) serverURL += kServerFolder;
    configURL = serverURL.empty() ? std::string() : serverURL + "PushConfig";
    sceneChanged =
        engine::Subscription(engine().scenes().sceneLoaded, [this](const std::string&) { OnSceneChanged(); });
    // Needed for a manager placed in a scene; one made by Instance has had this call already.
    engine().DontDestroyOnLoad(&gameObject());
    StartCoroutine(LoadingPasses());
}

void PushManager::OnDestroy() {
    // The subscription's handler captures this, so it must not outlive the component.
    sceneChanged.reset();
}

std::filesystem::path PushManager::assetFolder() const {
    return engine().dataDir() / std::string(kAssetFolder);
}

engine::Task PushManager::LoadingPasses() {
    while (true) {
        co_await LoadingPass();
        ++passesFinished;
        if (!pushConfig || isAllAssetLoad) co_return;
        // The old value is compared before the decrement. Starting from 4, the test sees 4, 3, 2,
        // 1, 0 and then -1, so five passes are followed by another and the sixth is the last.
        if (DownLoadTimes-- < 0) co_return;
        co_await engine::WaitSeconds{kReloadDelay};
    }
}

engine::Task PushManager::LoadingPass() {
    ++passes;
    bool downloaded = false;
    co_await LoadConfig(downloaded);
    // Starts out true only for a downloaded configuration, and UpdateAssets can only lower it. A
    // pass that ran on the cached or packaged copy therefore counts as incomplete and is repeated.
    isAllAssetLoad = downloaded;
    if (!pushConfig) co_return;
    // The game's own entry must go before InstallCheck, which derives pushCount from the length of
    // the list.
    if (eliminateSelf)
        std::erase_if(pushConfig->PushList,
                      [this](const auto& item) { return item.packageName == appPackageName; });
    StorePanelData();
    InstallCheck();
    if (downloaded) co_await UpdateAssets();
    co_await LoadAssets();
    isLoadOver = true;
}

engine::Task PushManager::LoadConfig(bool& downloaded) {
    auto fetch = startFetch(engine(), configURL, kConfigTimeout, kMaxConfigBytes);
    // A named awaitable: GCC 12 destroys a temporary one twice.
    engine::WaitUntil fetched{[f = fetch.get()] { return f->done; }};
    co_await fetched;
    const auto cacheFile = engine().dataDir() / std::string(kCacheFile);
    std::optional<Server::Data::PushConfig> loaded;
    if (fetch->ok) {
        // Only a configuration that parses replaces the cached one.
        if ((loaded = Server::Data::PushConfig::Parse(fetch->body))) {
            downloaded = true;
            if (!engine::writeFileAtomic(cacheFile, fetch->body))
                engine::Log::warning(kTag, "File Write error: cannot write " + cacheFile.string());
        } else {
            engine::Log::warning(kTag,
                                 "the downloaded promotion configuration does not parse; kept the cache");
        }
    }
    // A cached copy that exists but does not parse leaves loaded empty, so the packaged one still
    // gets its turn. Neither sets downloaded, so the packs are not compared with sizes from an
    // older configuration.
    if (!loaded)
        if (auto cached = engine::readFile(cacheFile, kMaxConfigBytes))
            loaded = Server::Data::PushConfig::Parse(*cached);
    if (!loaded)
        if (auto packaged = engine().resources().loadText(resourceURL))
            loaded = Server::Data::PushConfig::Parse(*packaged);
    engine::Log::info(
        kTag, std::string("\xE3\x80\x8EPushManager\xE3\x80\x8FJson pull State:") + trueFalse(downloaded));
    if (!loaded) engine::Log::warning(kTag, "no promotion configuration could be read");
    pushConfig = std::move(loaded);
}

// Fills the static panelData that the strip's LayoutNow reads and that CellScale uses in Server
// mode. Only the fields of the chosen mode are written; the others keep their earlier values.
// Server mode reads pushConfig, so a configuration must be loaded first.
void PushManager::StorePanelData() {
    panelData.sizeMode = SizeMode(sizeMode);
    panelData.DesignSize = DesignCellSize;
    switch (panelData.sizeMode) {
        case SizeMode::Auto:
            panelData.PanelHeight = PanelHeight;
            break;
        case SizeMode::Custom:
            panelData.PanelSize = PanelSize;
            panelData.CellSize = CellSize;
            panelData.CellSpacing = CellSpacing;
            break;
        case SizeMode::Server: {
            const auto& p = pushConfig->panelSetting;
            panelData.PanelSize = {p.PanelWidth, p.PanelHeight};
            panelData.CellSize = {p.ItemWidth, p.ItemHeight};
            panelData.CellSpacing = {p.SpacingWidth, p.SpaceHeight};
            break;
        }
    }
}

void PushManager::InstallCheck() {
    auto& prefs = engine().prefs();
    InstalledList.clear();
    for (const auto& item : pushConfig->PushList) {
        const std::string& key = item.packageName;
        // The first sighting only records the state, so an app that was there beforehand is not
        // reported as an install. A report is sent just once, when a stored 1 turns into 2, and a
        // stored 2 is not lowered again.
        if (!prefs.HasKey(key)) {
            prefs.SetInt(key, AndroidUtil::IsPackageInstalled(key) ? kInstalled : kNotInstalled);
        } else if (prefs.GetInt(key) == kNotInstalled && AndroidUtil::IsPackageInstalled(key)) {
            prefs.SetInt(key, kInstalled);
            PushStateReport(2, key);
        }
        // InstalledList holds the apps to leave out. Either flag, the global one or the item's
        // own, keeps an installed app on the strip.
        if (prefs.GetInt(key) == kInstalled && !pushConfig->PushMode_Install && !item.PushMode_Install)
            InstalledList.push_back(key);
    }
    // The number of tiles due, whether or not their packs are loaded: five entries with two in
    // InstalledList give 3.
    pushCount = int(pushConfig->PushList.size()) - int(InstalledList.size());
}

engine::Task PushManager::UpdateAssets() {
    engine::Log::info(kTag, "Start DownLoad Asset");
    std::error_code ec;
    if (!std::filesystem::is_directory(assetFolder(), ec)) {
        engine::Log::info(kTag, "Create Directory");
        std::filesystem::create_directories(assetFolder(), ec);
    }
    // A copy: a pass that ends early must not leave the list half walked.
    const auto items = pushConfig->PushList;
    for (const auto& item : items) {
        const auto file = assetFolder() / item.packageName;
        const auto size = std::filesystem::file_size(file, ec);
        // Length decides whether the stored pack is current. file_size sets ec for a missing file,
        // which leads to a download, and clears it on success, so an earlier error does not
        // linger. A float holds whole numbers exactly up to 16,777,216, above the 8,388,608-byte
        // pack limit, so exact comparison works for any pack that can be fetched.
        if (!ec && double(size) == double(item.assetSize)) continue;
        const std::string url = serverURL + item.packageName;
        engine::Log::info(kTag, "DownLoad " + url);
        auto fetch = startFetch(engine(), url, kAssetTimeout, PushAssetPack::kMaxPackBytes);
        engine::WaitUntil fetched{[f = fetch.get()] { return f->done; }};
        co_await fetched;
        bool stored = false;
        if (fetch->ok && double(fetch->body.size()) != double(item.assetSize))
            engine::Log::warning(kTag, "the pack of " + item.packageName + " is " +
                                           std::to_string(fetch->body.size()) + " bytes, not the " +
                                           std::to_string(int64_t(item.assetSize)) +
                                           " announced; not stored");
        else if (fetch->ok)
            stored = engine::writeFileAtomic(file, fetch->body);
        // One pack that is late, of the wrong length or not written is enough to ask for another
        // pass; the loop still goes on to the remaining packs, and a file already on disk stays as
        // it was.
        if (!stored) isAllAssetLoad = false;
        engine::Log::info(kTag, std::string("DownLoad ") + trueFalse(stored) + ":" + file.string());
    }
}

engine::Task PushManager::LoadAssets() {
    const auto items = pushConfig->PushList;
    for (const auto& item : items) {
        const std::string& package = item.packageName;
        // Later passes only fill gaps: an app whose template is loaded keeps it.
        if (assetDic.count(package)) continue;
        std::filesystem::path file = assetFolder() / package;
        std::error_code ec;
        // The packs that ship with the game stand in for the ones never downloaded.
        if (!std::filesystem::is_regular_file(file, ec))
            if (auto packaged = engine().resources().locate(std::string(kAssetFolder) + "/" + package))
                file = *packaged;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto loading = PushAssetPack::LoadAsync(file);
        double waited = 0;
        // The lambda refers to loading and waited, which live in the coroutine frame and so
        // survive the suspension. Time is summed from unscaled frame times, so a changed time
        // scale does not stretch the four seconds.
        engine::WaitUntil loadedOrLate{[&] {
            if (loading->isDone()) return true;
            waited += engine().time().unscaledDeltaTime;
            return waited > kLoadTimeout;
        }};
        co_await loadedOrLate;
        if (!loading->isDone()) {
            engine::Log::warning(kTag, "the pack of " + package + " did not load in time");
        } else if (!loading->pack()) {
            engine::Log::warning(kTag, "the pack of " + package + " is unusable: " + loading->error());
        } else {
            assetDic[package] = loading->pack()->Install(engine().resources(), package);
            engine::Log::info(kTag, "LoadAsset:" + package);
        }
    }
}

// The manager outlives scenes but its strip and tiles do not, so the old handles are dropped
// first. If no new strip can be made, ppc stays null and Push creates no tiles.
void PushManager::OnSceneChanged() {
    showedDic.clear();
    canvas = nullptr;
    ppc = nullptr;
    engine::Scene* scene = engine().scenes().activeScene();
    if (multiCanvas) {
        canvas = engine().Find(canvasTag);
    } else if (scene) {
        for (auto& root : scene->roots())
            if (auto* found = root->GetComponentInChildren<engine::Canvas>()) {
                canvas = &found->gameObject();
                break;
            }
    }
    if (!canvas) return;
    if (pushPanel.empty()) {
        engine::Log::warning(kTag, "no strip template is set; no tiles in this scene");
        return;
    }
    engine::GameObject* strip = engine().Instantiate(pushPanel, canvas.get());
    if (!strip || !strip->GetComponent<PushPanelCtrl>()) {
        engine::Log::error(kTag, "the strip template " + pushPanel + " has no PushPanelCtrl");
        if (strip) engine::Destroy(strip);
        return;
    }
    strip->SetAsLastSibling();
    strip->SetActive(false);
    ppc = strip;
    // The lambda captures nothing and takes its values as parameters, because parameters are
    // copied into the coroutine frame, whereas captures would vanish with the temporary lambda at
    // the end of this statement.
    if (ShowMode(showMode) == ShowMode::Auto)
        StartCoroutine([](PushManager* self, float delay) -> engine::Task {
            co_await engine::WaitSeconds{delay};
            self->Push();
        }(this, Delay));
}

PushPanelCtrl* PushManager::Strip() const {
    return ppc ? ppc->GetComponent<PushPanelCtrl>() : nullptr;
}

// Returns -1 until a pass has finished and enough tiles are due. After that it returns the tile
// count, which is 0 when there is no strip or no pack has loaded.
int PushManager::Push() {
    if (!pushConfig || pushCount < pushConfig->minPushCount || !isLoadOver) return -1;
    // A shortfall means some tiles were not ready at an earlier Push. Offering the whole list
    // again is harmless, since PushOne skips those already shown, and it picks up packs loaded
    // since.
    if (int(showedDic.size()) != pushCount)
        for (const auto& item : pushConfig->PushList) PushOne(item.packageName);
    for (auto& [package, tile] : showedDic) {
        if (pushConfig->PushMode_random && tile)
            tile->setSiblingIndex(RandomRange(random, 0, int(showedDic.size())));
        // Queued on each Push, also for tiles that were created by an earlier one.
        QueueReport(package, 0);
    }
    if (auto* strip = Strip()) {
        ppc->SetAsLastSibling();
        strip->Show(int(showedDic.size()));
    }
    return int(showedDic.size());
}

void PushManager::Pull() {
    if (auto* strip = Strip()) strip->Hide();
}

void PushManager::PushOne(const std::string& package) {
    auto tpl = assetDic.find(package);
    auto* strip = Strip();
    if (tpl == assetDic.end() || !strip) return;
    if (std::any_of(showedDic.begin(), showedDic.end(), [&](const auto& e) { return e.first == package; }))
        return;
    if (std::find(InstalledList.begin(), InstalledList.end(), package) != InstalledList.end()) return;
    engine::GameObject* tile = engine().Instantiate(*tpl->second, &strip->ContentList().gameObject());
    if (!tile) return;
    tile->rectTransform().localScale = CellScale();
    auto* button = tile->GetComponent<engine::Button>();
    if (!button) button = tile->AddComponent<engine::Button>();
    // The button goes with the tile, so its handler needs no removal.
    button->onClick.add([package] {
        // package is the handler's own copy, since the reference given to PushOne need not last
        // until a click. A click is reported at once, not through the queue.
        AndroidUtil::JumpToGoolge(package);
        PushStateReport(1, package);
    });
    showedDic.emplace_back(package, tile);
}

// Scales a tile drawn at DesignCellSize to the cell size of the mode: in Auto, a PanelHeight of
// 110 against the default 220 gives 0.5. A zero design side gives 1 instead of a division by zero.
engine::Vec2 PushManager::CellScale() const {
    auto divide = [](engine::Vec2 a, engine::Vec2 b) {
        return engine::Vec2{b.x != 0 ? a.x / b.x : 1, b.y != 0 ? a.y / b.y : 1};
    };
    switch (SizeMode(sizeMode)) {
        case SizeMode::Auto:
            return divide({PanelHeight, PanelHeight}, DesignCellSize);
        case SizeMode::Custom:
            return divide(CellSize, DesignCellSize);
        case SizeMode::Server:
            return divide(panelData.CellSize, DesignCellSize);
    }
    return {1, 1};
}

void PushManager::QueueReport(const std::string& package, int state) {
    const bool wasEmpty = queue.empty();
    queue.emplace_back(package, state);
    // Only the change from empty to filled starts a sender, so one runs at a time. The sender does
    // not suspend between removing the last entry and ending, so no entry can be added behind its
    // back.
    if (wasEmpty) StartCoroutine(SendQueuedReports());
}

engine::Task PushManager::SendQueuedReports() {
    while (!queue.empty()) {
        // The wait comes before each report: three tiles queued together are reported after about
        // 5, 10 and 15 seconds.
        co_await engine::WaitSeconds{kShowReportGap};
        if (queue.empty()) co_return;
        auto [package, state] = queue.front();
        queue.pop_front();
        PushStateReport(state, package);
    }
}

}  // namespace PushUtil
