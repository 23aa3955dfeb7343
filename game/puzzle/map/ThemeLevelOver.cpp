/*
 * Sends the button and the back key through backbtn(), which starts the close by way of
 * backAction; callback() switches the shared overlay off.
 */
#include "game/puzzle/map/ThemeLevelOver.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/PlaySound.h"

engine::GameObject* ThemeLevelOver::Open() { return SkinnedLoads::Open(PanelOpen::LevelOver); }

void ThemeLevelOver::OnEnable() {
    tanchuang::OnEnable();
    ThemeManager::ChangeItemStates(oldThemeObjs, newThemeObjs);
}

void ThemeLevelOver::Start() {
    if (!backButton) return;
    engine::Handle<ThemeLevelOver> self(this);
    backButton->onClick.add([self] {
        if (self) self->backbtn();
    });
}

void ThemeLevelOver::backbtn() {
    // A second press during the close plays no click and starts no second close.
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction(0);
}

void ThemeLevelOver::callback() { ShareClass::zhepanlset(false); }
