/*
 * Pays the coins of a watched video through one of three exits. The claim button pays and closes
 * after a delay, the second button pays, disables the panel and asks for the next video, and the
 * back route pays and closes. All three go through pay, whose paid_ flag lets only the first one
 * count.
 */
#include "game/meta/rewards/jilijiangli.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/config/chelue.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rewards/RewardPanel.h"

namespace {
constexpr std::string_view kTag = "jilijiangli";
}

engine::GameObject* jilijiangli::Open() {
    engine::GameObject* panel = SkinnedLoads::Open(PanelOpen::jianglipanl);
    if (!panel) engine::Log::error(kTag, "the claim panel did not open; the video's coins are paid at once");
    return panel;
}

void jilijiangli::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("btn", btn)("watchButton", watchButton)("backButton", backButton)("coin", coin)("cointext", cointext);
}

void jilijiangli::Start() {
    if (cointext) cointext->text = "+" + std::to_string(chelue::freecoin);
    if (watchButton) watchButton->interactable = false;
    refresh();
    // refresh runs again on this event, so an ad that was not ready at Start can still enable the
    // button.
    subscriptions_.emplace_back(ShareClass::AdbtnEvent, [this] { refresh(); });
    RewardPanel::bindClick(btn ? &btn->gameObject() : nullptr, *this, [this] { getjilicoin(); });
    RewardPanel::bindClick(watchButton ? &watchButton->gameObject() : nullptr, *this,
                           [this] { OnClaimAndWactchBtnClick(); });
    RewardPanel::bindClick(backButton ? &backButton->gameObject() : nullptr, *this, [this] { backbtn(); });
}

void jilijiangli::OnDestroy() {
    subscriptions_.clear();
}

// Never disables the button: without an ad it returns early and leaves things as they were. The
// guards keep a late event from reviving the button after payment, and pulsing_ keeps repeated
// events from stacking loops.
void jilijiangli::refresh() {
    if (!watchButton || !btn || !btn->interactable || paid_) return;
    if (!GameServices::current().ads->HasRewardAd()) return;
    watchButton->interactable = true;
    if (pulsing_) return;
    pulsing_ = true;
    pulse_ = engine().tweens().play(
        engine::tweenScale(watchButton->rectTransform(), 1.16f, 0.5).SetLoops(-1, engine::LoopType::Yoyo));
}

bool jilijiangli::pay(bool flight) {
    if (paid_) return false;
    paid_ = true;
    // The endless pulse has to stop before the tween back to scale 1, or both would drive the same
    // scale.
    pulse_.Kill();
    if (btn) btn->interactable = false;
    if (watchButton) {
        watchButton->interactable = false;
        engine().tweens().play(engine::tweenScale(watchButton->rectTransform(), 1.f, 0.4));
    }
    RewardPanel::pay(chelue::freecoin, flight ? coin.get() : nullptr, 0);
    return true;
}

void jilijiangli::getjilicoin() {
    // closing() is tested first because pay has effects; when pay returns false, no second wait
    // starts.
    if (closing() || !pay(true)) return;
    StartCoroutine([](engine::Handle<jilijiangli> self) -> engine::Task {
        co_await engine::WaitSeconds{kCloseAfterClaim};
        if (self && !self->closing()) self->backAction();
    }(engine::Handle<jilijiangli>(this)));
}

void jilijiangli::OnClaimAndWactchBtnClick() {
    if (closing() || paid_) return;
    PlaySound::Play(SoundEffect::Click);
    pay(false);
    // Gone at once (off the stack and destroyed as it is disabled): the next video's reward
    // opens a claim panel of its own.
    gameObject().SetActive(false);
    // The panel has left the stack by now, so 0 means no dialog remains; callback compares with 1
    // instead.
    if (tanchuang::GetCurrentDialogCount() == 0) ShareClass::zhepanlset(false);
    GameServices::current().ads->TryShowRewardAd({});
}

void jilijiangli::backbtn() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    // The video was watched: leaving the panel does not forfeit its coins.
    pay(false);
    backAction();
}

void jilijiangli::callback() {
    if (tanchuang::GetCurrentDialogCount() <= 1) ShareClass::zhepanlset(false);
}
