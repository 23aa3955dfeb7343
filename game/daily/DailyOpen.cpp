/*
 * Runs the invitation to the daily challenge: Open marks it as seen only if the panel came up, and
 * the buttons either load the daily scene or close the panel.
 */
#include "game/daily/DailyOpen.h"

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/PlaySound.h"

engine::GameObject* DailyOpen::Open() {
    engine::GameObject* panel = SkinnedLoads::Open(PanelOpen::dailyOpen);
    if (panel) PrefKeys::Orvanta_IsDailyOpenDialogHasShow.SetInt(1);
    return panel;
}

void DailyOpen::OnEnable() {
    tanchuang::OnEnable();
    ThemeManager::ChangeItemStates(oldThemeObjs, newThemeObjs);
}

void DailyOpen::Start() {
    if (goButton) clicks_.emplace_back(goButton->onClick, [this] { Gobtn(); });
    if (closeButton) clicks_.emplace_back(closeButton->onClick, [this] { guanbtn(); });
}

void DailyOpen::Gobtn() {
    // going_ is never cleared, so once the load has begun further taps, the close button and the
    // back key do nothing.
    if (going_ || closing()) return;
    going_ = true;
    PlaySound::Play(SoundEffect::Click);
    PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::DailySence));
}

void DailyOpen::guanbtn() {
    if (going_ || closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction(0);
}

void DailyOpen::callback() {
    ShareClass::zhepanlset(false);
}
