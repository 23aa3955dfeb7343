/*
 * Asks whether to leave the game. OnEnable records the live panel in tran, which open() uses to
 * finish a panel that is still on its way out; No and the back key close through backAction, Yes
 * ends the engine's run, and callback hides the panel.
 */
#include "game/meta/rating/quitPanl.h"

#include "engine/Engine.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"

engine::GameObject* quitPanl::open() {
    // A quit panel still closing finishes first, so two never stand on each other.
    if (tran) GameContext::engine().tweens().killAll(&tran->rectTransform(), /*complete=*/true);
    return SkinnedLoads::Open(PanelOpen::quit);
}

void quitPanl::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("yesBtn", yesBtn)("noBtn", noBtn);
}

void quitPanl::Start() {
    if (yesBtn) clicks_.emplace_back(yesBtn->onClick, [this] { Yes(); });
    if (noBtn) clicks_.emplace_back(noBtn->onClick, [this] { NO(); });
}

void quitPanl::OnEnable() {
    tanchuang::OnEnable();
    tran = engine::Handle<quitPanl>(this);
}

void quitPanl::Yes() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    engine().quit();
}

void quitPanl::NO() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void quitPanl::callback() {
    gameObject().SetActive(false);
    ShareClass::zhepanlset(false);
}

void quitPanl::OnDestroy() {
    clicks_.clear();
    // Clears tran only while it still names this panel, since a newer one may have registered
    // itself before this one is destroyed.
    if (tran.get() == this) tran.reset();
}
