/*
 * Asks at game over whether to play on, and separates the choice from its effect. Open stores the
 * game in the static MGC, a button records the choice in BackType and calls backAction, and
 * callback acts on that value.
 */
#include "game/minigames/MiniContinue.h"

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/minigames/MiniFinish.h"
#include "game/minigames/MiniGameCtrl.h"

engine::GameObject* MiniContinue::Open(MiniGameCtrl& game) {
    MGC = &game;
    return SkinnedLoads::Open(PanelOpen::MiniContinue);
}

void MiniContinue::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("RewardBtn", RewardBtn)("GiveUpBtn", GiveUpBtn);
}

void MiniContinue::Start() {
    if (RewardBtn) clicks_.emplace_back(RewardBtn->onClick, [this] { OnContinueBtnClick(); });
    if (GiveUpBtn) clicks_.emplace_back(GiveUpBtn->onClick, [this] { OnGiveUpBtnClick(); });
    video_.StartPulse(*this, RewardBtn);
}

void MiniContinue::OnContinueBtnClick() {
    if (closing()) return;
    // The video can outlast the panel, so the callback holds a handle and does nothing once the
    // panel is gone.
    video_.Press([self = engine::Handle<MiniContinue>(this)] {
        if (self) self->OnReward();
    });
}

void MiniContinue::OnReward() {
    // Checked again because the panel may have begun to close after the press.
    if (closing()) return;
    BackType = Continue;
    backAction();
}

void MiniContinue::OnGiveUpBtnClick() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    BackType = GiveUp;
    backAction();
}

void MiniContinue::callback() {
    ShareClass::zhepanlset(false);
    MiniGameCtrl* game = MGC.get();
    if (!game) return;
    // A BackType still at Nothing neither resumes the game nor opens the result.
    if (BackType == Continue)
        game->ReStart();
    else if (BackType == GiveUp)
        MiniFinish::Open(*game);
}

void MiniContinue::OnDestroy() {
    clicks_.clear();
}
