/*
 * Lets the player mark a skin and applies it only on confirming. SelectTheme moves the frame and
 * changes type; guan compares type with originType and either closes or switches the theme and
 * reloads the home. tyback also goes through guan, so going back confirms the marked skin.
 */
#include "game/puzzle/map/ChangeTheme.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/TransitionCtrl.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/map/ChooserFrames.h"

engine::GameObject* ChangeTheme::Open() {
    return SkinnedLoads::Open(PanelOpen::ChangeTheme);
}

void ChangeTheme::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("originType", originType)("border", border)("skinBtns", skinBtns)("confirmBtn", confirmBtn);
}

void ChangeTheme::Start() {
    // Both start from the active skin, replacing any originType the template supplied, so an
    // untouched picker counts as unchanged.
    type = originType = ThemeManager::themeIndex;
    ChooserFrames::ShowOnly(border, type);
    clicks_ = ChooserFrames::Bind(skinBtns, [this](int i) { SelectTheme(i); });
    if (confirmBtn) clicks_.emplace_back(confirmBtn->onClick, [this] { guan(); });
}

void ChangeTheme::SelectTheme(int selectType) {
    PlaySound::Play(SoundEffect::Click);
    if (selectType == type) return;
    type = selectType;
    ChooserFrames::ShowOnly(border, type);
}

void ChangeTheme::guan() {
    // Once a change has begun, further confirms are ignored, so the theme is not applied and the
    // scene not loaded twice.
    if (changing_) return;
    PlaySound::Play(SoundEffect::Click);
    if (type == originType) {
        backAction();
        return;
    }
    changing_ = true;
    ThemeManager::OnThemeChange(type);
    // The home of the mode the player is in, now in the new skin: a classic player stays classic.
    TransitionCtrl::LoadSceneBehindCurtain(SkinnedLoads::SceneName(SceneLoad::StartUpHome));
}

void ChangeTheme::callback() {
    ShareClass::zhepanlset(false);
}
