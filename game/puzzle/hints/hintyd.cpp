/*
 * Runs one of two hint guides over the puzzle board. yd stores the kind in the static type and
 * opens the panel; Start reads type to choose the button to explain, lifts that button and the
 * value panel into the guide, then adds the free mark and the pulsing hand. guanbi reverses those
 * steps once, and OnDestroy restores the lifted objects when the guide goes away without it.
 */
#include "game/puzzle/hints/hintyd.h"

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/puzzle/board/GameScene.h"
#include "game/puzzle/board/valueKeyarry.h"
#include "game/puzzle/hints/Mulhint.h"

void hintyd::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("shou", shou)("freeobj", freeobj)("contentobj", contentobj)("Multext", Multext);
}

bool hintyd::yd(int t) {
    // Set before the panel opens, because Start has no other way to learn which guide was asked
    // for.
    type = t;
    return SkinnedLoads::Open(PanelOpen::hintyd) != nullptr;
}

void hintyd::Start() {
    GuideLift::showText(gameObject(), "Hint/Text", "HintYdContent");
    if (valueKeyarry::single) lift_.lift(valueKeyarry::single->valuePanl.get(), gameObject(), type == 1);
    Mulhint* mulhint = Mulhint::single.get();
    if (type == 1) {
        if (mulhint) hint_ = mulhint->mulhintTran;
        // The texts are swapped only when both entries exist in the list, so a template with a
        // single text keeps it shown.
        if (contentobj.size() > 1) {
            if (contentobj[0]) contentobj[0]->SetActive(false);
            if (contentobj[1]) contentobj[1]->SetActive(true);
        }
        const auto& texts = Language::LanguageService::Instance();
        if (Multext)
            Multext->text = engine::format(texts.GetStringByKey("MulhintydContent", ""),
                                           mulhint ? mulhint->seletkey : std::string());
    } else {
        // Type 0 prefers the Mulhint button and falls back to the scene's own hint button. With
        // neither, hint_ stays empty and the lift, the price and the free mark are all skipped.
        if (mulhint && mulhint->hintTran)
            hint_ = mulhint->hintTran;
        else if (GameScene::single && GameScene::single->hintBtn)
            hint_ = engine::Handle<engine::GameObject>(&GameScene::single->hintBtn->gameObject());
        // Written when the guide shows, not when it closes, so leaving early still counts as seen.
        engine().prefs().SetInt("hintyd", 1);
    }
    if (hint_) {
        lift_.lift(hint_.get(), gameObject());
        // The handle is kept so that guanbi can show the same label again.
        priceLabel_ = hint_->find("Price");
        if (priceLabel_) priceLabel_->SetActive(false);
        if (freeobj) {
            freeobj->setParent(hint_.get());
            freeobj->rectTransform().anchoredPosition = {0, 0};
            freeobj->SetActive(true);
        }
    }
    if (shou) {
        // The hand points at the button the guide explains, whichever it is.
        if (hint_) {
            // Read after the lift, so the hand follows the button's present place: a button at
            // (500, 300) puts the hand at (540, 240).
            const auto at = hint_->rectTransform().position();
            shou->rectTransform().setPosition({at.x + 40, at.y - 60});
        }
        hand_ = GuideLift::handPulse(*shou);
    }
}

void hintyd::tyback() {
    // While Mulhint has isyd set, the back action cannot close the letter-hint guide; type 0 is
    // not held this way.
    if (type == 1 && Mulhint::single && Mulhint::single->isyd) return;
    guanbi();
}

void hintyd::guanbi() {
    if (closed_) return;
    closed_ = true;
    hand_.Kill();
    // Taken back before the restore, since as a child of the button it would otherwise leave the
    // guide together with it.
    if (freeobj) {
        freeobj->setParent(&gameObject());
        freeobj->SetActive(false);
    }
    lift_.restore();
    if (priceLabel_) priceLabel_->SetActive(true);
    ShareClass::zhepanlset(false);
}

void hintyd::OnDestroy() {
    // A guide torn down with its scene still hands the board its objects back.
    lift_.restore();
}
