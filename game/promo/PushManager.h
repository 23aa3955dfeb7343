#pragma once
// The strip of sibling-app tiles on the level-complete panels. One persistent object
// "PushManager" loads the promotion configuration (download, else the cached copy "PushConfig" in
// the data folder, else the packaged "Config/PushConfig"), records which promoted apps are
// installed, keeps each app's resource pack in "PushAsset/<package id>" up to date and loads its
// tile. Each scene gets a hidden strip under its canvas; Push fills and shows it, Pull hides it.
// While something could not be loaded the whole pass runs again 45 seconds later, at most 5 times.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/serial/Fields.h"
#include "game/core/config/RandomRange.h"
#include "game/promo/PushConfig.h"

namespace PushUtil {

class PushPanelCtrl;

enum class SizeMode { Auto = 0, Custom = 1, Server = 2 };
enum class ShowMode { Auto = 0, Custom = 1 };

// The sizes the strip lays its tiles out with, taken from the scene or the configuration.
struct PanelSettingData {
    engine::Vec2 DesignSize;
    SizeMode sizeMode = SizeMode::Auto;
    engine::Vec2 PanelSize, CellSize, CellSpacing;
    float PanelHeight = 0;
};

class PushManager : public engine::Component {
    ORVANTA_COMPONENT(PushManager)
public:
    static constexpr std::string_view kObjectName = "PushManager";
    static constexpr std::string_view kServerFolder = "/WordServer/CrossPromote_Quil9R/";
    static constexpr std::string_view kHostSetting = "server.contentHost";
    static constexpr std::string_view kCacheFile = "PushConfig";
    static constexpr std::string_view kAssetFolder = "PushAsset";
    static constexpr std::string_view kResourceURL = "Config/PushConfig";
    static constexpr double kConfigTimeout = 4, kAssetTimeout = 8, kLoadTimeout = 4;
    static constexpr double kReloadDelay = 45;
    static constexpr double kShowReportGap = 5;
    static constexpr std::size_t kMaxConfigBytes = 2u << 20;

    // Scene values.
    std::string pushPanel;  // the strip template, with a PushPanelCtrl at its root
    bool multiCanvas = false;
    std::string canvasTag;  // with multiCanvas: the name of the canvas object to use
    engine::Vec2 DesignCellSize{220, 220};
    int sizeMode = int(SizeMode::Auto);
    engine::Vec2 PanelSize, CellSize, CellSpacing;
    float PanelHeight = 0;
    int showMode = int(ShowMode::Custom);
    float Delay = 0;
    bool eliminateSelf = false;
    std::string appPackageName = "com.quorbel.app";

    // Set at construction.
    std::string serverURL, configURL;
    std::string resourceURL{kResourceURL};
    int DownLoadTimes = 4;

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    // The manager; made as a new persistent object "PushManager" when none has started.
    static PushManager* Instance();
    static const PanelSettingData& GetPanelSettingData() { return panelData; }
    // game::detach: no manager and no panel data carried into the next attached game.
    static void ResetStatics();

    // Shows the strip: -1 while there is nothing to show, else the number of tiles.
    int Push();
    // Hides the strip; its tiles stay for the next Push in this scene.
    void Pull();
    int ShowedCount() const { return int(showedDic.size()); }
    engine::GameObject* GetCanvas() const { return canvas.get(); }

    // What the passes have found so far (tests and the developer screens read these).
    const std::optional<Server::Data::PushConfig>& Config() const { return pushConfig; }
    bool IsLoadOver() const { return isLoadOver; }
    bool IsAllAssetLoad() const { return isAllAssetLoad; }
    int PushCount() const { return pushCount; }
    int Passes() const { return passes; }
    int PassesFinished() const { return passesFinished; }
    bool HasTile(const std::string& package) const { return assetDic.count(package) > 0; }
    PushPanelCtrl* Strip() const;
    std::size_t QueuedReports() const { return queue.size(); }

    // Installed state per package key: absent, 1 (not installed when first seen), 2 (installed).
    static constexpr int kNotInstalled = 1, kInstalled = 2;

private:
    engine::Task LoadingPasses();
    engine::Task LoadingPass();
    engine::Task LoadConfig(bool& downloaded);
    engine::Task UpdateAssets();
    engine::Task LoadAssets();
    void StorePanelData();
    void InstallCheck();
    void OnSceneChanged();
    void PushOne(const std::string& package);
    engine::Vec2 CellScale() const;
    void QueueReport(const std::string& package, int state);
    engine::Task SendQueuedReports();
    std::filesystem::path assetFolder() const;

    static inline engine::Handle<PushManager> instance;
    static inline PanelSettingData panelData;

    std::optional<Server::Data::PushConfig> pushConfig;
    std::map<std::string, std::shared_ptr<const engine::Template>> assetDic;
    std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> showedDic;
    std::vector<std::string> InstalledList;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::GameObject> ppc;
    bool isLoadOver = false;
    bool isAllAssetLoad = false;
    int pushCount = 0;
    int passes = 0;
    int passesFinished = 0;
    std::deque<std::pair<std::string, int>> queue;
    RandomEngine random = MakeRandomEngine();
    engine::Subscription sceneChanged;
};

}  // namespace PushUtil
