/*
 * Lets the player pick a mode and applies it on confirm. A tap changes only the local selection
 * and its frame; ShareClass::Theme and the saved preference change in store(), reached through
 * guan or Theme_guan. Both write the choice before they load a scene or raise changeLook.
 */
#include "game/puzzle/map/ThemesQiehuan.h"

#include "engine/text/Format.h"
#include "game/core/content/MySprite.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/map/ChooserFrames.h"

engine::GameObject* ThemesQiehuan::open() {
    return SkinnedLoads::Open(PanelOpen::ThemeQiehuan);
}

void ThemesQiehuan::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("kuang", kuang)("zhti", zhti)("isTheme", isTheme)("modeBtns", modeBtns)("confirmBtn", confirmBtn);
}

void ThemesQiehuan::Start() {
    type = ShareClass::Theme;
    ChooserFrames::ShowOnly(kuang, type);
    for (size_t i = 0; i < zhti.size(); ++i) {
        if (!zhti[i]) continue;
        // The name joins the mode index and the language; an image with no sprite for that
        // language keeps the one it has.
        const std::string name = engine::format("zhutiqiehuan-{0}-{1}", int(i), ShareClass::languenow);
        if (MySprite::LangueSpritedir.contains(name)) zhti[i]->setSprite(MySprite::GetLanguesprite(name));
    }
    clicks_ = ChooserFrames::Bind(modeBtns, [this](int i) { slect(i); });
    if (confirmBtn) clicks_.emplace_back(confirmBtn->onClick, [this] { confirm(); });
}

void ThemesQiehuan::slect(int t) {
    PlaySound::Play(SoundEffect::Click);
    type = t;
    ChooserFrames::ShowOnly(kuang, type);
}

void ThemesQiehuan::store() const {
    ShareClass::Theme = type;
    PrefKeys::Themetype.SetInt(type);
}

void ThemesQiehuan::guan() {
    if (leaving_) return;
    PlaySound::Play(SoundEffect::Click);
    // Classic is this board's own mode, so choosing it just closes the chooser and stores nothing.
    if (type == 0) {
        backAction();
        return;
    }
    // Set before the load so that a second confirm, by button or back key, returns at the top.
    leaving_ = true;
    store();
    // The theme board of the player's skin.
    PreLoading::instance().loadScene(ThemeManager::GetThemeString("Game2"));
}

void ThemesQiehuan::Theme_guan() {
    if (leaving_) return;
    PlaySound::Play(SoundEffect::Click);
    if (type == ShareClass::Theme) {
        backAction();
        return;
    }
    store();
    if (type == 0) {
        leaving_ = true;
        PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::Game));
        return;
    }
    // No scene is loaded here, so leaving_ stays false; listeners receive the new look after it
    // has been stored.
    changeLook.raise(type);
    ShareClass::zhepanlset(false);  // takes the chooser with it
}

void ThemesQiehuan::callback() {
    ShareClass::zhepanlset(false);
}
