/*
 * Runs the theme home: entry, tree, popup chain, buttons and the way into the board. Awake hands
 * over to another home or registers this one in `Instance` and opens the curtain; Start then binds
 * the buttons, draws the tree and begins loading the board with its activation held. Play closes
 * the curtain and, after a delay, releases that load through `async`. When no level is left it
 * opens the all-done popup instead. The other buttons lead to further scenes, panels or a tip.
 */
#include "game/puzzle/map/Theme_start.h"

#include <string>

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/map/HomeRoute.h"
#include "game/puzzle/map/ThemeLevelOver.h"

using quelt::model::LevelManager;

namespace {
// Serves as the lookup key and as the fallback, so an untranslated language still shows a readable
// sentence.
constexpr std::string_view kUnlockText = "Unlocked after level {0}";
}  // namespace

void Theme_start::fields(engine::Fields& f) {
    f("zhepanl", zhepanl)("su", su)("sujdText", sujdText)("sumax", sumax)("treeTrans", treeTrans)(
        "treeScale", treeScale)("lizi", lizi)("tipCG", tipCG)("tipText", tipText)("playBtn", playBtn)(
        "dailyBtn", dailyBtn)("dailyLinkBtn", dailyLinkBtn)("vocabularyBtn", vocabularyBtn)(
        "miniGameBtn", miniGameBtn)("settingBtn", settingBtn);
}

void Theme_start::Awake() {
    // Returning before `Instance` is set keeps SetTreeScale from reaching a home that is being
    // left; `passedOn_` keeps the later callbacks idle.
    if (HomeRoute::PassOnToPlayersHome()) {
        passedOn_ = true;
        return;
    }
    Instance = engine::Handle<Theme_start>(this);
    ShareClass::zhepanl = zhepanl;
    ShareClass::guan = -1;  // the board takes the newest level
    // The skin decides the scene name, and only the older skin adds the "theme_shou" sprites here.
    const bool newSkin = ThemeManager::themeIndex == 1;
    ShareClass::scen(newSkin ? "Statr2_New" : "Statr2");
    if (!newSkin) MySprite::initScenSprite("theme_shou");
    TimeConvertTool::UpdateLoginTime();
    if (TransitionCtrl::instance) TransitionCtrl::instance->Separat();
}

// Connects a button to a member function through a handle, so a late click on a destroyed home is
// dropped. A button the scene does not supply is skipped.
void Theme_start::bind(engine::Handle<engine::Button>& button, void (Theme_start::*handler)()) {
    if (!button) return;
    engine::Handle<Theme_start> self(this);
    // The button is part of this scene and goes with it.
    button->onClick.add([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

void Theme_start::Start() {
    if (passedOn_) return;
    // Moving the value from 1 to 2 makes the event fire for the first home visit only; later
    // starts find 2 and log nothing.
    if (PrefKeys::IsNewUser.GetInt() == 1) {
        GameServices::current().analytics->LogEvent("PageHome");
        PrefKeys::IsNewUser.SetInt(2);
    }
    changed_ = engine::Subscription(ShareClass::changeEvent, [this] { languageChange(); });
    discountClosed_ = engine::Subscription(GuideService::discountBackevent, [this] { Discount_backevent(); });
    overlay_ = engine::Subscription(ShareClass::zhepanlEvent, [this](bool shown) { zhenpset(shown); });
    bind(playBtn, &Theme_start::play);
    bind(dailyBtn, &Theme_start::OnDailyBtnClick);
    bind(dailyLinkBtn, &Theme_start::daily);
    bind(vocabularyBtn, &Theme_start::OnVocabularyBtnClick);
    bind(miniGameBtn, &Theme_start::OnMiniGameBtnClick);
    bind(settingBtn, &Theme_start::setbtn);
    // The leaf total follows from the levels completed; the classic panel adds none on its way
    // back, so every home counts again before it draws the tree.
    if (suye::single) suye::single->Refresh();
    SunumRefresh();
    HomeRoute::RunHomeChain();

    auto& preload = PreLoading::instance();
    preload.ScenePreAdd(SkinnedLoads::PanelName(PanelOpen::SettingTheme));
    preload.ScenePreAdd(SkinnedLoads::PanelName(PanelOpen::quit));
    preload.ScenePreAdd(SkinnedLoads::PanelName(PanelOpen::MiniGameSelect));
    async = engine().scenes().LoadSceneAsync(SkinnedLoads::SceneName(SceneLoad::Game2Held));
    // Set right after the load is started, since a finished load would otherwise switch to the
    // board by itself.
    async->allowSceneActivation = false;
    StartCoroutine(popTree());
}

// The tree is shrunk to nothing, waits 0.1 seconds and then grows to `treeScale` in 0.5,
// overshooting slightly through OutBack. The handle is tested again after the wait because the
// tree may have been destroyed meanwhile. `treeScale` is read only then, so a SetTreeScale call
// during the wait still counts.
engine::Task Theme_start::popTree() {
    if (!treeTrans) co_return;
    auto& rect = treeTrans->rectTransform();
    rect.localScale = {0, 0};
    co_await engine::WaitSeconds{0.1};
    if (treeTrans)
        engine().tweens().play(engine::tweenScale(rect, treeScale, 0.5).SetEase(engine::Ease::OutBack));
}

void Theme_start::Update() {
    if (passedOn_) return;
    BackKey::Check(BackKeyGuards{}, [] { GameServices::current().rating->OpenQuit(); });
}

void Theme_start::OnApplicationPause(bool paused) {
    if (!paused && !passedOn_) HomeRoute::RunHomeChain();
}

void Theme_start::OnDestroy() {
    // Another home may have registered itself before this one is destroyed; the comparison leaves
    // its entry alone.
    if (Instance.get() == this) Instance.reset();
}

void Theme_start::SunumRefresh() {
    // The last stage has no further goal, so the counter gives way to "MAX". Before that, 3 of 10
    // reads "3/10".
    const bool last = suye::Grownum == suye::kStages;
    if (sujdText) sujdText->text = last ? "MAX" : engine::format("{0}/{1}", suye::lnum(), suye::lznum());
    if (sumax) sumax->SetActive(last);
    if (su)
        if (auto tree = suye::Growsprite()) su->setSprite(tree);
}

void Theme_start::zhenpset(bool shown) {
    if (lizi) lizi->SetActive(!shown);
}

void Theme_start::Discount_backevent() {
    HomeRoute::ContinueHomeChain();
}

// The latest level is a zero-based index and so equals the number completed: with 100 levels the
// last index is 99, and 100 means none is left. Without a provider the count is 0, which any index
// from 0 up satisfies.
bool Theme_start::AllLevelsDone() {
    auto provider = LevelManager::GetLevelProvider();
    const int count = provider ? provider->GetTotalLevelCount() : 0;
    return LevelManager::GetLatestLevel() >= count;
}

// Has no effect while no theme home is registered. It stores the scale without touching the tree,
// and popTree applies it.
void Theme_start::SetTreeScale(float scale) {
    if (Instance) Instance->treeScale = {scale, scale};
}

void Theme_start::play() {
    PlaySound::Play(SoundEffect::Click);
    // Tested before `playing_` is set, so the popup can be opened again by a later press.
    if (AllLevelsDone()) {
        ThemeLevelOver::Open();
        return;
    }
    // The home stays on screen during the curtain delay; the flag stops a second press from
    // starting another activation. It is not reset, as this home is on its way out.
    if (playing_) return;
    playing_ = true;
    ReadChapter::read();
    PreLoading::instance().SceneClear();
    if (TransitionCtrl::instance) TransitionCtrl::instance->Gather();
    StartCoroutine(activateBoard());
}

engine::Task Theme_start::activateBoard() {
    // The wait gives the curtain started by Gather() time to move before the scene changes.
    co_await engine::WaitSeconds{TransitionCtrl::kLoadDelay};
    // A held load still under way activates once it completes.
    if (async && !async->cancelled())
        async->allowSceneActivation = true;
    else
        PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::Game2Held));
}

void Theme_start::OnDailyBtnClick() {
    PlaySound::Play(SoundEffect::Click);
    // Both conditions are needed to enter the daily scene: the button must be enabled for the
    // player and the opening dialog must have been shown. Otherwise the press only brings up the
    // tip.
    if (ShareClass::IsDailyBtnShow() && PrefKeys::Orvanta_IsDailyOpenDialogHasShow.GetInt() == 1) {
        TransitionCtrl::LoadSceneBehindCurtain(SkinnedLoads::SceneName(SceneLoad::DailySence));
        return;
    }
    if (tipText) {
        const std::string pattern =
            Language::LanguageService::Instance().GetStringByKey(kUnlockText, kUnlockText);
        tipText->text = engine::format(pattern, kDailyUnlockLevel);
    }
    if (tipCG) {
        // An earlier fade has to be stopped before alpha returns to 1, or it would go on dimming
        // the new tip when the button is pressed twice.
        engine().tweens().killAll(tipCG.get());
        tipCG->alpha = 1;
        // InCubic keeps the tip readable at first: halfway through, 0.5 cubed is 0.125, so alpha
        // is still 0.875.
        engine().tweens().play(engine::tweenAlpha(*tipCG, 0, kTipFade).SetEase(engine::Ease::InCubic));
    }
}

// Enters the daily scene directly, without the unlock test and the curtain that OnDailyBtnClick
// uses.
void Theme_start::daily() {
    PlaySound::Play(SoundEffect::Click);
    PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::DailySence));
}

void Theme_start::OnVocabularyBtnClick() {
    GameServices::current().analytics->LogEvent("TapWordListButton");
    PlaySound::Play(SoundEffect::Click);
    TransitionCtrl::LoadSceneBehindCurtain(SkinnedLoads::SceneName(SceneLoad::Vocabulary));
}

void Theme_start::OnMiniGameBtnClick() {
    PlaySound::Play(SoundEffect::Click);
    GameServices::current().miniGames->OpenMiniGameSelect();
}

void Theme_start::setbtn() {
    GameServices::current().panels->OpenSetting(SkinnedLoads::PanelName(PanelOpen::SettingTheme));
}
