/*
 * Shows a connection notice with a close and a continue button. Start ties each button to its
 * handler and keeps the subscriptions in clicks_; guan begins the closing, and callback hides the
 * panel and its overlay.
 */
#include "game/meta/rewards/NetworkDisconnect.h"

#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"

engine::GameObject* NetworkDisconnect::Open() {
    return SkinnedLoads::Open(PanelOpen::NetworkDisconnect);
}

void NetworkDisconnect::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("closeBtn", closeBtn)("continueBtn", continueBtn);
}

void NetworkDisconnect::Start() {
    if (closeBtn) clicks_.emplace_back(closeBtn->onClick, [this] { guan(); });
    if (continueBtn) clicks_.emplace_back(continueBtn->onClick, [this] { continuePurchase(); });
}

void NetworkDisconnect::guan() {
    // A second press while the panel is closing neither repeats the sound nor restarts the
    // closing.
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void NetworkDisconnect::callback() {
    gameObject().SetActive(false);
    ShareClass::zhepanlset(false);
}
