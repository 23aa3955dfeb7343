/*
 * Runs the rating request from the check to the close. isRate picks the variant and opens the
 * panel, Start fills it and marks it as started, and the three buttons each lead to backAction.
 * What a button leaves behind, rated_ or waitingEmail, decides whether a second tap counts and
 * what callback does at the end.
 */
#include "game/meta/rating/rate.h"

#include "engine/core/Log.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/settings/SettingP.h"
#include "game/puzzle/finish/scjinbi.h"

bool rate::isRate() {
    if (!NewCelue::single) return false;
    // Type 0 gives -1 and no request, type 1 gives the plain variant 0, and type 2 gives the
    // rewarded variant 1.
    const int variant = NewCelue::single->getRtype() - 1;
    if (variant < 0) return false;
    GameContext::prefs().SetInt(ShareClass::RateLArr[ShareClass::languenow], ShareClass::guan);
    // Must be set before the panel opens, because Start chooses the text by it and ratebtn the
    // reward.
    n = variant;
    if (!rateAction()) return false;
    // Relies on Start running after the open has returned: Start clears the flag, so a Start
    // inside the open would leave it true.
    willrate = true;
    return true;
}

engine::GameObject* rate::rateAction() {
    return SkinnedLoads::Open(PanelOpen::Rate);
}

void rate::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("content", content)("rateBtn", rateBtn)("closeBtn", closeBtn)("suggestionBtn", suggestionBtn);
}

void rate::Start() {
    if (content && NewCelue::single) content->text = NewCelue::single->getRcontent(n < 0 ? 0 : n);
    willrate = false;
    if (rateBtn) clicks_.emplace_back(rateBtn->onClick, [this] { ratebtn(); });
    if (closeBtn) clicks_.emplace_back(closeBtn->onClick, [this] { guanbtn(); });
    if (suggestionBtn) clicks_.emplace_back(suggestionBtn->onClick, [this] { Suggestion(); });
}

void rate::ratebtn() {
    // One store visit and one reward, however often the button is hit before the panel is gone.
    if (closing() || rated_) return;
    rated_ = true;
    ShareClass::rate();
    if (n == 1) {
        scjinbi::bucAddcoin(kRewardCoins);
        // Keeps the running total of coins given in step with the payment: 400 becomes 600.
        PrefKeys::coins_given.SetInt(PrefKeys::coins_given.GetInt() + kRewardCoins);
        engine::Log::info("rate", "the rating paid " + std::to_string(kRewardCoins) + " coins");
    }
    backAction();
}

void rate::guanbtn() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void rate::Suggestion() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    waitingEmail = true;
    backAction();
}

void rate::callback() {
    gameObject().SetActive(false);
    // On the suggestion path zhepanlset(false) is left out here and SettingP takes over.
    if (!waitingEmail) {
        ShareClass::zhepanlset(false);
        return;
    }
    waitingEmail = false;
    SettingP::SendSupportMailAfterClose();
}

void rate::OnDestroy() {
    clicks_.clear();
}
