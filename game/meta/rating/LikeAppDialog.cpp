/*
 * Asks a yes-or-no question and passes a yes on to the rating request. Yes hides the panel
 * directly, while NO goes through backAction and leaves the hiding to callback. answered_ blocks
 * further clicks after a yes.
 */
#include "game/meta/rating/LikeAppDialog.h"

#include "engine/core/Log.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rating/rate.h"

void LikeAppDialog::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("yesBtn", yesBtn)("noBtn", noBtn);
}

void LikeAppDialog::Start() {
    // Clears an answer left from an earlier showing.
    rate::willrate = false;
    if (yesBtn) clicks_.emplace_back(yesBtn->onClick, [this] { Yes(); });
    if (noBtn) clicks_.emplace_back(noBtn->onClick, [this] { NO(); });
}

void LikeAppDialog::Yes() {
    if (closing() || answered_) return;
    answered_ = true;
    PlaySound::Play(SoundEffect::Click);
    rate::willrate = true;
    // The request takes the overlay over; this panel goes at once, without its close animation.
    if (!rate::rateAction()) {
        engine::Log::warning("LikeAppDialog", "the rating request did not open");
        rate::willrate = false;
    }
    gameObject().SetActive(false);
}

void LikeAppDialog::NO() {
    if (closing() || answered_) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void LikeAppDialog::callback() {
    gameObject().SetActive(false);
    ShareClass::zhepanlset(false);
}

void LikeAppDialog::OnDestroy() {
    // The click handlers capture this, so they are dropped with the panel.
    clicks_.clear();
}
