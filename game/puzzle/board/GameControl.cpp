#include "game/puzzle/board/GameControl.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/GameServices.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/board/KeyParent.h"
#include "game/puzzle/board/valueKeyarry.h"

void GameControl::fields(engine::Fields& f) {
    GameScene::fields(f);
    f("buykeyCanv", buykeyCanv);
}

void GameControl::initGame() {
    if (!initguanword()) return;
    slideKeyPanel();
    keyReady(kRadius);
    // The level set-up leaves the keys at a hundredth of their size; here they grow in place.
    for (KeyParent* key : keylist)
        engine().tweens().play(engine::tweenScale(key->rectTransform(), 1.f, kKeyGrowSeconds));
    GameReady();
    initkeySyNum();
    GameServices::current().guides->HintTokenSize(Vsize, true);
}

void GameControl::slideKeyPanel() {
    if (!vkarry || !vkarry->keyPanl) return;
    auto& rect = vkarry->keyPanl->rectTransform();
    // The place comes from the scene once: a rebuild may start while the last slide still runs.
    if (!homeKnown_) {
        keyPanelHome_ = rect.anchoredPosition;
        homeKnown_ = true;
    }
    engine().tweens().killAll(&rect);
    rect.anchoredPosition = {keyPanelHome_.x, kSlideFromY};
    engine().tweens().play(
        engine::tweenAnchorPos(rect, keyPanelHome_, kSlideSeconds).SetEase(engine::Ease::OutBack));
}

void GameControl::buykeySet(bool disabled) {
    GameScene::buykeySet(disabled);
    if (!buykeyCanv) return;
    buykeyCanv->gameObject().SetActive(ShareClass::guan >= kBoosterLevel);
    buykeyCanv->alpha = disabled ? 0.4f : 1.f;
}
