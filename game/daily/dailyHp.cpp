/*
 * Subscribes the close button to guanbtn, which the back key also reaches, so both ways out share
 * one path.
 */
#include "game/daily/dailyHp.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"

engine::GameObject* dailyHp::Open() {
    return SkinnedLoads::Open(PanelOpen::DailyHp);
}

void dailyHp::Start() {
    if (closeButton) clicks_.emplace_back(closeButton->onClick, [this] { guanbtn(); });
}

void dailyHp::guanbtn() {
    // A second tap during closing neither sounds again nor repeats backAction.
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void dailyHp::callback() {
    ShareClass::zhepanlset(false);
}
