/*
 * Runs the daily board's menu. The sound and rate buttons leave it open, quit loads another scene,
 * and help and continue both close it through guan. The choice of help is kept in backtype until
 * callback, which runs for the closing panel and opens the help from there.
 */
#include "game/daily/DailyPause.h"

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/daily/dailyHp.h"

void DailyPause::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("soundIm", soundIm)("soundspr", soundspr)("soundBtn", soundBtn)("rateBtn", rateBtn)("quitBtn", quitBtn)(
        "helpBtn", helpBtn)("guanBtn", guanBtn);
}

engine::GameObject* DailyPause::openbtn() {
    return SkinnedLoads::Open(PanelOpen::DailyPause);
}

void DailyPause::Start() {
    // A stored value other than 1 counts as off, so type is 0 or 1 and can index soundspr.
    type = PrefKeys::Sound.GetInt() == 1 ? 1 : 0;
    showSound();
    auto bind = [this](engine::Handle<engine::Button>& button, void (DailyPause::*handler)()) {
        if (button) clicks_.emplace_back(button->onClick, [this, handler] { (this->*handler)(); });
    };
    bind(soundBtn, &DailyPause::sound);
    bind(rateBtn, &DailyPause::rate);
    bind(quitBtn, &DailyPause::quit);
    bind(helpBtn, &DailyPause::helpbtn);
    bind(guanBtn, &DailyPause::guan);
}

void DailyPause::showSound() {
    // If the list lacks a picture for the state, the old one stays.
    if (soundIm && size_t(type) < soundspr.size()) soundIm->setSprite(soundspr[size_t(type)]);
}

void DailyPause::sound() {
    if (closing() || quitting_) return;
    type = type == 1 ? 0 : 1;
    showSound();
    PrefKeys::Sound.SetInt(type);
    // After the switch, so that only switching sound on is heard.
    PlaySound::Play(SoundEffect::Click);
}

void DailyPause::rate() {
    if (closing() || quitting_) return;
    PlaySound::Play(SoundEffect::Click);
    ShareClass::rate();
}

void DailyPause::quit() {
    if (closing() || quitting_) return;
    // Never reset, so no other button can act while the scene loads.
    quitting_ = true;
    PlaySound::Play(SoundEffect::Click);
    PreLoading::instance().loadScene(SkinnedLoads::SceneName(SceneLoad::DailySenceFromPause));
}

void DailyPause::helpbtn() {
    if (closing() || quitting_) return;
    // Has to be set before guan starts the closing, because callback reads it to choose between
    // opening the help and opening nothing.
    backtype = Help;
    guan();
}

void DailyPause::guan() {
    if (closing() || quitting_) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void DailyPause::callback() {
    ShareClass::zhepanlset(false);
    if (backtype == Help) dailyHp::Open();
}
