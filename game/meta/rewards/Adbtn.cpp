/*
 * Keeps the free-coins button in step with the cool-down. check() is the single place that decides
 * the state: it hides the button and looks again later, or shows it ready or counting down. Start,
 * enabling, the return from a pause, the availability event and the Recheck task all lead to it,
 * while a tap goes through jili, which holds check() off for a short wait.
 */
#include "game/meta/rewards/Adbtn.h"

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/GameServices.h"
#include "game/core/config/chelue.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rewards/Freepanl.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/jilitishi.h"

bool Adbtn::AboutJili() {
    return Freepanl::AboutJili();
}

void Adbtn::fields(engine::Fields& f) {
    f("button", button)("timetext", timetext)("coinNumText", coinNumText)("dia", dia);
}

void Adbtn::Start() {
    started_ = true;
    availability_ = engine::Subscription(ShareClass::AdbtnEvent, [this] { check(); });
    RewardPanel::bindClick(button.get(), *this, [this] { jili(); });
    check();
}

void Adbtn::OnEnable() {
    // The first enabling can come before Start has bound the button and the event, so it is left
    // to the check in Start.
    if (started_) check();
}

void Adbtn::OnDestroy() {
    availability_ = {};
}

void Adbtn::OnApplicationPause(bool paused) {
    if (!paused) check();
}

void Adbtn::check() {
    // A video was just asked for: its answer (the cool-down it starts) decides.
    if (askedAt_ >= 0 && engine().time().unscaledTime - askedAt_ < kAskWait) return;
    askedAt_ = -1;
    // Both tasks are stopped before a new state is chosen, so an old countdown cannot go on
    // changing the text.
    recheck_.stop();
    countdown_.stop();
    const bool offered = AboutJili();
    if (button) button->SetActive(offered);
    if (!offered) {
        recheck_ = StartCoroutine(Recheck());
        return;
    }
    time = Freepanl::jilitime;
    adzt(time <= 0);
    if (time > 0) countdown_ = StartCoroutine(Countdown());
}

engine::Task Adbtn::Recheck() {
    co_await engine::WaitSeconds{kRecheck};
    check();
}

engine::Task Adbtn::Countdown() {
    while (time > 0) {
        // 125 seconds left shows as 02:05.
        if (timetext) timetext->text = engine::format("{0:00}:{1:00}", time / 60, time % 60);
        --time;
        co_await engine::WaitSeconds{1};
    }
    adzt(true);
}

void Adbtn::adzt(bool active) {
    ad = active;
    if (coinNumText) {
        coinNumText->text = "+" + std::to_string(chelue::freecoin);
        coinNumText->gameObject().SetActive(active);
    }
    if (timetext) timetext->gameObject().SetActive(!active);
    if (dia) dia->setEnable(active);
}

void Adbtn::jili() {
    // askedAt_ stays at 0 or more from the tap until check() sets it back to -1, so taps in
    // between do nothing.
    if (askedAt_ >= 0) return;
    if (!ad) {
        jilitishi::tishi(time);
        return;
    }
    ad = false;
    if (dia) dia->setEnable(false);
    PlaySound::Play(SoundEffect::Click);
    askedAt_ = engine().time().unscaledTime;
    GameServices::current().ads->TryShowRewardAd({});
    // Whatever the video answers, the button looks again once the wait is over.
    recheck_.stop();
    // Recheck waits 3 s, longer than the 2.5 s of kAskWait, so its check() gets past the early
    // return and clears askedAt_.
    recheck_ = StartCoroutine(Recheck());
}
