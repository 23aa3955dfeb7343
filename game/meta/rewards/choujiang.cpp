/*
 * Runs a coin spin with one free turn and at most one second chance, earned by a video. Start
 * draws the prize, spin and runSpin play it, and AfterSpan either offers the chance or closes.
 * TakeReward and VideoClosed are static because the video's outcome may arrive after the panel
 * closed: they use the open panel in cj, or else the pending and pendingCoins that guan left.
 * choujtype counts the turns used, while videoAsked_ and videoPaid_ keep the chance to one video
 * and one payment.
 */
#include "game/meta/rewards/choujiang.h"

#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/dailyjibi.h"
#include "game/puzzle/board/GameScene.h"

namespace {
constexpr std::string_view kTag = "choujiang";

// A second chance whose video was still playing when its panel closed.
enum class Pending { None, Waiting, Paid };
Pending pending = Pending::None;
int pendingCoins = 0;
}  // namespace

engine::GameObject* choujiang::Open() {
    engine::GameObject* panel = SkinnedLoads::Open(PanelOpen::Choujiang);
    if (!panel) engine::Log::error(kTag, "the coin spin did not open");
    return panel;
}

int choujiang::DrawPrize() {
    // Whole-number division gives 25 to 34 evenly; 35 comes only from a draw of 100.
    if (NewCelue::IndiaTest) return RewardPanel::random(0, 100) / 10 + 25;
    if (NewCelue::single) return NewCelue::single->GetPackageReward();
    engine::Log::error(kTag, "no configuration: the spin draws from 90..99");
    return RewardPanel::random(90, 99);
}

bool choujiang::TakeReward() {
    if (cj && !cj->closing()) {
        // An open panel that asked for no video leaves the reward to the caller. Once it has
        // asked, the answer is true even on a repeat, which adafter ignores.
        if (!cj->videoAsked_) return false;
        cj->adafter();
        return true;
    }
    if (pending == Pending::Paid) return true;  // the same video reported twice
    if (pending != Pending::Waiting) return false;
    pending = Pending::Paid;
    engine::Log::info(kTag, "the second chance's video paid after the spin closed");
    RewardPanel::pay(pendingCoins, nullptr, 0);
    return true;
}

void choujiang::VideoClosed(bool rewarded) {
    // guan files an unpaid chance as Waiting, so the reset below must come after it; otherwise a
    // video that earned nothing would leave a prize open.
    if (!rewarded && cj && !cj->closing() && cj->videoAsked_ && !cj->videoPaid_) cj->guan();
    // Whatever the video earned has been paid by now.
    pending = Pending::None;
}

void choujiang::ResetStatics() {
    cj = {};
    pending = Pending::None;
    pendingCoins = 0;
}

void choujiang::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("btn", btn)("text", text)("spinobj", spinobj)("guanbtn", guanbtn)("spinText", spinText)(
        "shipText", shipText)("shipim", shipim)("spspr", spspr);
}

void choujiang::Start() {
    cj = engine::Handle<choujiang>(this);
    if (spinText) spinText->text = RewardPanel::text("Spin", "Spin");
    // The result is fixed before the first tap; the spin only plays it.
    n = DrawPrize();
    DigitReels::show({btn, text}, 0);
    RewardPanel::show(shipim, false);
    RewardPanel::bindClick(spinobj ? &spinobj->gameObject() : nullptr, *this, [this] { spin(); });
    RewardPanel::bindClick(guanbtn ? &guanbtn->gameObject() : nullptr, *this, [this] { guanb(); });
}

void choujiang::after(double seconds, void (choujiang::*step)()) {
    StartCoroutine(
        [](engine::Handle<choujiang> self, double wait, void (choujiang::*then)()) -> engine::Task {
            co_await engine::WaitSeconds{wait};
            if (self && !self->closing()) ((*self).*then)();
        }(engine::Handle<choujiang>(this), seconds, step));
}

void choujiang::spin() {
    if (spinning_ || videoAsked_ || closing()) return;
    PlaySound::Play(SoundEffect::Click);
    if (choujtype == 0) {
        runSpin();
        return;
    }
    // The second chance: one video, whose reward comes back through TakeReward. Without one
    // (it went since the offer) the chance is over.
    auto& ads = *GameServices::current().ads;
    if (!ads.HasSpinRewardAd()) {
        engine::Log::info(kTag, "no video for the second chance any more");
        guan();
        return;
    }
    // Set before the request, so that a reward reported during the call already finds it.
    videoAsked_ = true;
    ads.TryShowRewardAd({});
}

void choujiang::runSpin() {
    spinning_ = true;
    DigitReels::roll(*this, {btn, text}, n);
    engine::Log::info(kTag, "the spin pays " + std::to_string(n) + " coins");
    RewardPanel::pay(n, &gameObject(), float(kPayDelay));
    if (spinobj) spinobj->gameObject().SetActive(false);
    if (guanbtn) guanbtn->gameObject().SetActive(false);
    dailyjibi::dong();
    // Goes to 1 after the free turn and to 2 after the extra one, where AfterSpan closes the
    // panel.
    ++choujtype;
    after(kAfterSpin, &choujiang::AfterSpan);
}

void choujiang::AfterSpan() {
    spinning_ = false;
    if (choujtype > 1 || !GameServices::current().ads->HasSpinRewardAd()) {
        guan();
        return;
    }
    RewardPanel::show(shipim, true);
    if (spinobj) spinobj->gameObject().SetActive(true);
    if (guanbtn) guanbtn->gameObject().SetActive(true);
    if (spinText) spinText->text = RewardPanel::text("Watch a video", "Watch a video");
    // Below kExtraSpinPack n is kept, to be paid once more: 95 coins become 190. From that pack
    // on, a fresh n is drawn here for the second spin.
    if (ShareClass::Pack < kExtraSpinPack) {
        if (shipim && !spspr.empty())
            if (auto* image = shipim->GetComponent<engine::Image>())
                image->setSprite(std::string_view(spspr));
        if (shipText) shipText->text = RewardPanel::text("x2 Bonus", "x2 Bonus");
    } else {
        if (shipText) shipText->text = RewardPanel::text("+1 Spin", "+1 Spin");
        n = DrawPrize();
    }
}

void choujiang::adafter() {
    if (!videoAsked_ || videoPaid_ || closing()) return;
    videoPaid_ = true;
    RewardPanel::show(shipim, false);
    if (spinobj) spinobj->gameObject().SetActive(false);
    if (guanbtn) guanbtn->gameObject().SetActive(false);
    if (ShareClass::Pack >= kExtraSpinPack) {
        runSpin();
        return;
    }
    engine::Log::info(kTag, "the video doubles the prize: " + std::to_string(n) + " coins more");
    RewardPanel::pay(n, &gameObject(), 0);
    // Uses up the second chance, so AfterSpan closes instead of offering another.
    choujtype = 2;
    after(kAfterDoubling, &choujiang::AfterSpan);
}

void choujiang::tyback() {
    if (guanbtn && guanbtn->gameObject().activeInHierarchy()) guanb();
}

// The player's way out, refused while the spin runs. guan has no such check and no click sound, as
// the panel's own steps call it too.
void choujiang::guanb() {
    if (closing() || spinning_) return;
    PlaySound::Play(SoundEffect::Click);
    guan();
}

void choujiang::guan() {
    if (closing()) return;
    // Once cj is empty, TakeReward looks at pending instead; a handle to another panel is left
    // alone.
    if (cj.get() == this) cj = {};
    // A second chance whose video is still playing keeps its prize for the video's return.
    if (videoAsked_ && !videoPaid_) {
        pending = Pending::Waiting;
        // n is the prize to be doubled or, from kExtraSpinPack on, the one already drawn for the
        // extra spin, which is then paid without the reels.
        pendingCoins = n;
    }
    backAction();
}

void choujiang::callback() {
    dailyjibi::jinbi.clear();
    // Over the level-complete panel the spin is that panel's reward, and the panel's Next moves
    // on; on its own, the board starts its level afresh.
    if (tanchuang::GetCurrentDialogCount() > 1) {
        gameObject().SetActive(false);
        return;
    }
    ShareClass::zhepanlset(false);
    if (GameScene::single) GameScene::single->sucClear();
}
