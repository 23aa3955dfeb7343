/*
 * Runs the start-up screen until the first home scene takes over. Start launches the word
 * meanings, the main sequence Init and the canvas measurement as separate coroutines, while Update
 * moves the progress bar up to kBarHold. Init prepares the game in numbered steps, loads the next
 * scene without activating it, and waits for the meanings and the bar. If an opening ad is wanted,
 * Init and the two ad callbacks meet through sceneReady, openAdLoaded and adLimitPassed_.
 * Whichever completes the conditions calls QuickAd, which starts the hand-off once.
 */
#include "game/core/ui/Splash.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/GameServices.h"
#include "game/core/config/ConfigUpdater.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/BoxSprite.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/GameData.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/layout/GameCanvasMatch.h"
#include "game/core/util/CommonDataManager.h"
#include "game/core/util/CultureInfo.h"
#include "game/core/util/DelayManager.h"
#include "game/core/util/PlatformContext.h"
#include "game/core/util/TimeConvertTool.h"

using platform::SystemLanguage;
using quelt::model::CommonDataManager;
using quelt::model::LevelManager;

namespace {

constexpr std::string_view kTag = "Splash";

// Device languages 7 (Czech) to 36 (Thai); every other one plays in English.
constexpr int kFirstMapped = int(SystemLanguage::Czech);
// The position is the device language minus 7, so French at position 7 gives 2. The rows with 0
// hold their places and cannot be left out, or all later languages would shift.
constexpr std::array<int, 30> kGameLanguageOf{
    11,  // Czech
    6,   // Danish
    5,   // Dutch
    0,   // English
    0,   // Estonian
    0,   // Faroese
    13,  // Finnish
    2,   // French
    1,   // German
    0,   // Greek
    0,   // Hebrew
    10,  // Hungarian
    0,   // Icelandic
    0,   // Indonesian
    3,   // Italian
    16,  // Japanese
    0,   // Korean
    0,   // Latvian
    0,   // Lithuanian
    12,  // Norwegian
    8,   // Polish
    7,   // Portuguese
    0,   // Romanian
    14,  // Russian
    0,   // Serbo-Croatian
    0,   // Slovak
    0,   // Slovenian
    4,   // Spanish
    9,   // Swedish
    15,  // Thai
};

// Keeps the facade in a function static, so it outlives the Splash component that made it.
std::unique_ptr<NewCelue>& facadeSlot() {
    static std::unique_ptr<NewCelue> facade;
    return facade;
}

}  // namespace

void Splash::fields(engine::Fields& f) {
    f("BGImage", BGImage)("BgObjs", BgObjs)("progressLine", progressLine)("obj", obj)("bjim", bjim);
    bj.field(f, "bj");
}

int Splash::GameLanguageFor(SystemLanguage language) {
    const int index = int(language) - kFirstMapped;
    // Thai is 36 - 7 = 29, the last row, and gives 15. A value of 37 gives 30 and one below 7
    // gives a negative index; both fall back to 0, English.
    return index >= 0 && index < int(kGameLanguageOf.size()) ? kGameLanguageOf[size_t(index)] : 0;
}

int Splash::GetSystemLanguage() {
    const platform::Device* device = PlatformContext::device();
    return device ? GameLanguageFor(device->language()) : 0;
}

void Splash::SetInvariantCulture(bool isNewUser) {
    auto& prefs = GameContext::prefs();
    const std::string key(ShareClass::isInvariantCultureUser_Key);
    // The presence of the key is what counts, not its value. It is written on a new player's first
    // start, so later starts, when isNewUser is false, still choose the invariant culture.
    if (isNewUser || prefs.HasKey(key)) {
        CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
        prefs.SetInt(key, 1);
        return;
    }
    // Players from before the invariant culture keep the device's own date forms.
    if (const platform::Device* device = PlatformContext::device())
        CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo(device->cultureName()));
}

std::string Splash::StartSceneName() {
    return ThemeManager::GetThemeString(ShareClass::Theme != 0 ? "Start2" : "Start");
}

// The caller does not own the pointer. It is null until Init has built the facade, and one kept
// from earlier dangles once a later splash replaces it.
NewCelue* Splash::Facade() {
    return facadeSlot().get();
}

void Splash::Start() {
    // Must come before Init starts, because Init reads this count and takes a value below 2 as a
    // new player.
    CommonDataManager::AddGameOpenCount();
    StartCoroutine(LoadWordMeaning());
    StartCoroutine(Init());
    GameServices::current().analytics->NetworkConnect();
    GameServices::current().analytics->PingGoogle();
    StartCoroutine(GetCanvasSize(kCanvasSizeDelay));

    showOpenAd = ShareClass::HaveShowInterstitial() && PrefKeys::hsales.GetInt() == 0;
    if (!showOpenAd) return;
    // Subscribed before LoadOpenAd is called, so that an ad reported at once is not missed.
    adLoaded_ = engine::Subscription(ShareClass::onOpenAdLoaded, [this] { OnOpenAdLoaded(); });
    DelayManager::DelayCallBack(kOpenAdMaxWait, [this] { OpenAdMaxWait(); }, {this});
    GameServices::current().ads->LoadOpenAd();
}

void Splash::Update() {
    // The test comes before the step, so the bar stops at or slightly above kBarHold, which meets
    // the >= that Init waits for.
    if (engine::Image* b = bar(); b && b->fillAmount <= kBarHold)
        b->fillAmount += kBarSpeed * float(engine().time().deltaTime);
}

void Splash::OnDestroy() {
    // Drops the subscription, whose callback holds `this`, before the component is gone.
    adLoaded_ = {};
}

engine::Image* Splash::bar() const {
    // A negative skin index counts as 0. An index past the list gives null, so users of bar() have
    // to test the result.
    const size_t skin = size_t(std::max(ThemeManager::themeIndex, 0));
    return skin < progressLine.size() ? progressLine[skin].get() : nullptr;
}

float Splash::Progress() const {
    const engine::Image* b = bar();
    return b ? b->fillAmount : 0;
}

void Splash::setProgress(float value) {
    if (engine::Image* b = bar()) b->fillAmount = std::min(value, 1.f);
}

engine::Task Splash::GetCanvasSize(double delay) {
    co_await engine::WaitSeconds{delay};
    // Tested after the wait, as the image may have gone in the meantime; without it the canvas
    // size is left alone.
    if (!BGImage) co_return;
    const engine::Vec2 size = BGImage->rectTransform().size();
    GameCanvasMatch::canvasSize_x = size.x;
    GameCanvasMatch::canvasSize_y = size.y;
}

engine::Task Splash::LoadWordMeaning() {
    co_await LevelManager::GetWordMeaningProvider()->PreLoad();
    // Init waits for this flag at the end of its step 4, which lets the meanings load alongside
    // the earlier steps.
    isMeaningDataLoaded = true;
}

void Splash::useClassicLook() {
    if (obj.size() >= 2) {
        if (obj[0]) obj[0]->SetActive(false);
        if (obj[1]) obj[1]->SetActive(true);
    }
    if (bjim) bjim->setSprite(bj.get(engine().resources()));
}

engine::Task Splash::Init() {
    auto& prefs = engine().prefs();

    // Step 1: culture, skin, language and the level list.
    const bool isNewUser = CommonDataManager::GetGameOpenCount() < 2;
    SetInvariantCulture(isNewUser);
    TimeConvertTool::ConvertTimeStr(isNewUser);
    ThemeManager::Init();
    // Leaves at most one background active; an index outside the list hides them all.
    for (size_t i = 0; i < BgObjs.size(); ++i)
        if (BgObjs[i]) BgObjs[i]->SetActive(int(i) == ThemeManager::themeIndex);
    engine().input().multiTouchEnabled = false;
    // The device language is stored just when no language has been saved, so a player's own choice
    // survives later starts.
    if (!prefs.HasKey(std::string(PrefKeys::language.name))) PrefKeys::language.SetInt(GetSystemLanguage());
    const int language = PrefKeys::language.GetInt();
    ShareClass::languageNow(language);
    MySprite::initScenSprite("key");
    LevelManager::SetLanguage(language);
    co_await LevelManager::GetLevelProvider()->PreLoadWithIEnumerator();

    // Step 2: the box frames.
    co_await BoxSprite::LoadBoxSprite();

    // Step 3: templates, defaults, the held start scene and the configuration.
    GameServices::current().analytics->LogPurchaseCount(CommonDataManager::GetPurchasedCount());
    PreLoading::instance().init();
    GameData().Start();
    // Has to precede both the look and StartSceneName, which choose by it.
    ShareClass::Theme = PrefKeys::Themetype.GetInt();
    if (ShareClass::Theme == 0) useClassicLook();
    const std::string startScene = StartSceneName();
    GameServices::current().rewards->CheckLoginBoxDue();
    async = engine().scenes().LoadSceneAsync(startScene);
    // Holds the loaded scene back until handOff sets this to true; otherwise it could replace the
    // splash while the steps below are still running.
    async->allowSceneActivation = false;
    facadeSlot().reset();  // the old facade clears its static before the new one sets it
    facadeSlot() = std::make_unique<NewCelue>();
    updater_ = std::make_unique<ConfigUpdater>(engine());
    updater_->UpdateApp();
    co_await engine::WaitUntil{[this] { return updater_->isUpdateOver(); }};
    isUpdateOver = true;

    // Step 4: strategies, attribution, the new day; then the meanings.
    GameServices::current().strategies->InitStrategies(isNewUser);
    GameServices::current().ads->IsLoadNativeAd();
    GameServices::current().analytics->InitAttribution(isNewUser);
    TimeConvertTool::UpdateLoginTime();
    co_await engine::WaitUntil{[this] { return isMeaningDataLoaded; }};

    // Step 5: the configuration and the bar.
    co_await engine::WaitUntil{[this] { return isUpdateOver && Progress() >= kBarHold; }};

    // Step 6: hand off, or wait for the ad up to the limit.
    if (!showOpenAd) {
        // Of the ad cases, a loaded ad is tested before the passed limit, so one that arrived late
        // but before this point is still shown. If neither has happened, sceneReady leaves the
        // hand-off to whichever callback comes first.
        QuickAd(false);
    } else if (openAdLoaded) {
        QuickAd(true);
    } else if (adLimitPassed_) {
        QuickAd(false);
    } else {
        sceneReady = true;
    }
}

void Splash::OpenAdMaxWait() {
    // The limit always counts: an ad that never loads must not hold the splash for ever.
    adLimitPassed_ = true;
    // Before the scene is ready the flag alone is set, and Init reads it in step 6.
    if (sceneReady) QuickAd(false);
}

void Splash::OnOpenAdLoaded() {
    // After the limit has already started the hand-off, this call reaches QuickAd and is ignored
    // there.
    if (sceneReady)
        QuickAd(true);
    else
        openAdLoaded = true;
}

void Splash::QuickAd(bool ad) {
    // The first call decides. If the limit passes QuickAd(false) and the ad loads a moment later,
    // the second call must not start another hand-off or show the ad.
    if (handOffBegun_) return;
    handOffBegun_ = true;
    StartCoroutine(handOff(ad));
}

engine::Task Splash::handOff(bool ad) {
    setProgress(Progress() + kHandOffStep);
    // Testing bar() ends the loop when there is no bar, since Progress() would then stay 0 and
    // never reach 1. Steps may overshoot because setProgress caps the value at 1.
    while (Progress() < 1 && bar()) {
        co_await engine::WaitSeconds{kHandOffInterval};
        setProgress(Progress() + kHandOffStep);
    }
    setProgress(1);
    if (async)
        async->allowSceneActivation = true;
    else
        engine::Log::error(kTag, "no start scene is loading");
    if (ad) GameServices::current().ads->ShowOpenAd();
}
