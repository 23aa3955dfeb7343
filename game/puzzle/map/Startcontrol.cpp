/*
 * Runs the classic home from its opening to the switch to the board. Awake either hands over to
 * another home or claims the shared scene state; Start then connects the events and buttons, draws
 * the tree, runs the popup chain and starts a held load. Play releases that load, so `async` links
 * the Preload coroutine with the button.
 */
#include "game/puzzle/map/Startcontrol.h"

#include "engine/Engine.h"
#include "game/GameServices.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/BackKey.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/ReadChapter.h"
#include "game/puzzle/finish/suye.h"
#include "game/puzzle/map/HomeRoute.h"

namespace {
// A held load reports this progress once only its activation is left.
constexpr float kHeldLoadIn = 0.9f;
}  // namespace

void Startcontrol::fields(engine::Fields& f) {
    f("zhepanl", zhepanl)("su", su)("suying", suying)("suMax", suMax)("lizi", lizi)("playBtn", playBtn)(
        "settingBtn", settingBtn);
}

void Startcontrol::Awake() {
    // After a hand-over this home must stay passive: `passedOn_` stops Start, Update and the
    // resume handler, which would otherwise open popups or load the board for a screen being left.
    if (HomeRoute::PassOnToPlayersHome()) {
        passedOn_ = true;
        return;
    }
    ShareClass::zhepanl = zhepanl;
    ShareClass::scen("Start");
    ShareClass::guan = -1;
}

void Startcontrol::Start() {
    if (passedOn_) return;
    discountClosed_ = engine::Subscription(GuideService::discountBackevent, [this] { Discount_backevent(); });
    changed_ = engine::Subscription(ShareClass::changeEvent, [this] { ShareClass_changeEvent(); });
    overlay_ = engine::Subscription(ShareClass::zhepanlEvent, [this](bool shown) { zhenpset(shown); });
    // The listeners hold a handle instead of a bare `this`, so a click after the component has
    // gone does nothing.
    engine::Handle<Startcontrol> self(this);
    if (playBtn)
        playBtn->onClick.add([self] {
            if (self) self->play();
        });
    if (settingBtn)
        settingBtn->onClick.add([self] {
            if (self) self->setbtn();
        });
    // The leaf total follows from the levels completed; the classic panel adds none on its way
    // back, so every home counts again before it draws the tree.
    if (suye::single) suye::single->Refresh();
    drawTree();
    HomeRoute::RunHomeChain();
    StartCoroutine(Preload());
}

engine::Task Startcontrol::Preload() {
    async = engine().scenes().LoadSceneAsync(SkinnedLoads::SceneName(SceneLoad::GameHeld));
    // Must follow the load call before the coroutine first waits; otherwise the board could
    // replace the home without Play being pressed.
    async->allowSceneActivation = false;
    // With activation held the load does not reach isDone, so normally the progress test at 0.9
    // ends the wait. The other two tests keep it from hanging when the load is released or
    // cancelled meanwhile.
    co_await engine::WaitUntil{
        [this] { return async->isDone() || async->cancelled() || async->progress() >= kHeldLoadIn; }};
    auto& preload = PreLoading::instance();
    preload.ScenePreAdd(SkinnedLoads::PanelName(PanelOpen::SettingClassic));
    preload.ScenePreAdd(SkinnedLoads::PanelName(PanelOpen::quit));
}

void Startcontrol::Update() {
    if (passedOn_) return;
    BackKey::Check(BackKeyGuards{.curtain = false, .loadingMask = false},
                   [] { GameServices::current().rating->OpenQuit(); });
}

void Startcontrol::OnApplicationPause(bool paused) {
    // A `paused` of false means the app has come back, and the popup chain runs again.
    if (!paused && !passedOn_) HomeRoute::RunHomeChain();
}

void Startcontrol::drawTree() {
    // Without a sprite for the stage both images keep their present picture.
    if (auto tree = suye::Growsprite()) {
        if (su) su->setSprite(tree);
        if (suying) suying->setSprite(tree);
    }
    if (suMax) suMax->SetActive(suye::Grownum == suye::kStages);
}

void Startcontrol::zhenpset(bool shown) {
    if (lizi) lizi->SetActive(!shown);
}

void Startcontrol::Discount_backevent() {
    HomeRoute::ContinueHomeChain();
}

// A usable held load only needs its activation allowed. When it is null or cancelled, the same
// scene is loaded afresh, so Play works either way.
void Startcontrol::play() {
    PlaySound::Play(SoundEffect::Click);
    ReadChapter::read();
    PreLoading::instance().SceneClear();
    // No check of the levels completed: the board goes home by itself when none is left.
    if (async && !async->cancelled())
        async->allowSceneActivation = true;
    else
        PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::GameHeld));
}

void Startcontrol::setbtn() {
    GameServices::current().panels->OpenSetting(SkinnedLoads::PanelName(PanelOpen::SettingClassic));
}
