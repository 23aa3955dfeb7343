#pragma once
// The start-up scene's controller: prepares the process (culture, skin, language, level data,
// panel templates, first-run defaults, remote configuration, A/B strategies), fills the progress
// bar, loads the start screen in the background with its activation held, and hands over to it
// once, showing the app-open ad on the way when one was asked for and has loaded in time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/Fields.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteReference.h"
#include "game/core/config/ConfigUpdater.h"
#include "platform/device/SystemLanguage.h"

class NewCelue;

class Splash : public engine::Component {
    ORVANTA_COMPONENT(Splash)
public:
    // The limit for the app-open ad, counted from the scene's start.
    static constexpr float kOpenAdMaxWait = 5;
    // The bar grows on its own up to here; the hand-off needs it.
    static constexpr float kBarHold = 0.6f;
    static constexpr float kBarSpeed = 0.25f;  // per second
    static constexpr float kHandOffStep = 0.12f;
    static constexpr double kHandOffInterval = 0.01;
    static constexpr double kCanvasSizeDelay = 0.5;

    // Scene data.
    engine::Handle<engine::Image> BGImage;  // full screen; its rect is the canvas size
    std::vector<engine::Handle<engine::GameObject>> BgObjs;  // one per skin
    std::vector<engine::Handle<engine::Image>> progressLine;  // one per skin
    std::vector<engine::Handle<engine::GameObject>> obj;  // classic look: first hidden, second shown
    engine::Handle<engine::Image> bjim;
    engine::SpriteReference bj;  // the classic background

    // Run-time state.
    bool showOpenAd = false;
    bool openAdLoaded = false;
    bool sceneReady = false;
    bool isMeaningDataLoaded = false;
    bool isUpdateOver = false;
    std::shared_ptr<engine::AsyncOperation> async;

    void fields(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The game language of the device's language; English for any language the game lacks.
    static int GetSystemLanguage();
    static int GameLanguageFor(platform::SystemLanguage language);
    // New users and users marked before run with the invariant culture (and are marked); others
    // keep the device's culture.
    static void SetInvariantCulture(bool isNewUser);
    // "Start" (classic) or "Start2" (theme mode), with the skin's suffix.
    static std::string StartSceneName();

    engine::Task GetCanvasSize(double delay);
    engine::Task LoadWordMeaning();
    engine::Task Init();
    // The hand-off; runs at most once.
    void QuickAd(bool ad);
    void OpenAdMaxWait();
    void OnOpenAdLoaded();

    bool HandOffBegun() const { return handOffBegun_; }
    // The bar of the current skin (0 when the scene lacks it).
    float Progress() const;
    // The configuration facade outlives the scene: the whole game asks it.
    static NewCelue* Facade();

private:
    engine::Image* bar() const;
    void setProgress(float value);
    void useClassicLook();
    engine::Task handOff(bool ad);

    bool adLimitPassed_ = false;
    bool handOffBegun_ = false;
    std::unique_ptr<ConfigUpdater> updater_;
    engine::Subscription adLoaded_;
};
