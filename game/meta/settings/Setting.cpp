#include "game/meta/settings/Setting.h"

#include "game/core/state/ShareClass.h"

void Setting::fields(engine::Fields& f) {
    setsecendP::fields(f);
    f("langueIm", langueIm)("Contryspr", Contryspr);
}

void Setting::Start() {
    setsecendP::Start();
    showFlag();
    languageChanged_ = engine::Subscription(ShareClass::changeEvent, [this] { showFlag(); });
}

void Setting::showFlag() {
    const size_t lang = size_t(ShareClass::languageNow());
    if (langueIm && lang < Contryspr.size()) langueIm->setSprite(Contryspr[lang]);
}
