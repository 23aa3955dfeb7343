/*
 * Counts a cool-down on the panel and then lets the player ask for a reward video. tishi stores
 * the seconds in the static time before opening, as Start launches the countdown that reads it.
 * When the countdown ends it enables the OK button, whose handler requests the video and closes.
 */
#include "game/meta/rewards/jilitishi.h"

#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "game/GameServices.h"
#include "game/core/config/chelue.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rewards/RewardPanel.h"

engine::GameObject* jilitishi::tishi(int n) {
    time = n;
    engine::GameObject* panel = SkinnedLoads::Open(PanelOpen::jilitishi);
    if (!panel) engine::Log::error("jilitishi", "the cool-down panel did not open");
    return panel;
}

void jilitishi::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("content", content)("btntext", btntext)("okButton", okButton)("backButton", backButton);
}

void jilitishi::Start() {
    if (okButton) okButton->interactable = false;
    RewardPanel::bindClick(okButton ? &okButton->gameObject() : nullptr, *this, [this] { OKbtn(); });
    RewardPanel::bindClick(backButton ? &backButton->gameObject() : nullptr, *this, [this] { backbtn(); });
    StartCoroutine(Countdown());
}

engine::Task jilitishi::Countdown() {
    const std::string base = engine::format(
        RewardPanel::text("FreeContent3", "Watch a video and get {0} coins!"), chelue::freecoin);
    // base already has its coins filled in, so the {0} of the added part is left for the time.
    const std::string running = base + " " + RewardPanel::text("jilitishi", "Next video in {0}");
    // Zero counts too: from 65 it shows 01:05 down to 00:00, 66 steps of a second, and leaves time
    // at -1, which OKbtn takes as over.
    while (time >= 0) {
        const std::string left = engine::format("{0:00}:{1:00}", time / 60, time % 60);
        if (content) content->text = engine::format(running, left);
        if (btntext) btntext->text = left;
        --time;
        co_await engine::WaitSeconds{1};
    }
    if (okButton) okButton->interactable = true;
    if (content) content->text = base;
    if (btntext) btntext->text = RewardPanel::text("Get It", "Get It");
}

void jilitishi::OKbtn() {
    if (closing() || asked_) return;
    if (time >= 0) {
        backAction();
        return;
    }
    // Set before the request, so a second tap cannot ask for another video.
    asked_ = true;
    PlaySound::Play(SoundEffect::Click);
    GameServices::current().ads->TryShowRewardAd({});
    backAction();
}

void jilitishi::backbtn() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void jilitishi::callback() {
    if (tanchuang::GetCurrentDialogCount() <= 1) ShareClass::zhepanlset(false);
}
