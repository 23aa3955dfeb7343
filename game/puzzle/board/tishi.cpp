/*
 * Shows one notice at a time, using the scale as the visible flag: 1 while shown, 0 while hidden.
 * setText() restarts the fade held in fade_, and hide() runs when that fade completes.
 */
#include "game/puzzle/board/tishi.h"

#include "engine/Engine.h"
#include "engine/ui/UITweens.h"
#include "game/core/content/LanguageService.h"

void tishi::fields(engine::Fields& f) { f("tex", tex)("Cangroup", Cangroup); }

void tishi::Awake() {
    single = this;
    rectTransform().localScale = {0, 0};
}

void tishi::OnDestroy() {
    if (single.get() == this) single.reset();
}

void tishi::setText(int type) {
    if (type < 0 || type >= int(str.size())) return;
    // A notice still fading gives way to the new one without jumping to its end state.
    fade_.Kill();
    rectTransform().localScale = {1, 1};
    if (tex) tex->text = Language::LanguageService::Instance().GetStringByKey(str[size_t(type)], "");
    if (!Cangroup) return;
    fade_ = engine().tweens().play(engine::tweenAlpha(*Cangroup, 0.f, 0.5).SetDelay(1.0).OnComplete([this] { hide(); }));
}

void tishi::oncomplete() {
    // At scale 0 no notice is up, so there is no fade to finish.
    if (rectTransform().localScale.x == 1) fade_.Complete();
}

void tishi::hide() {
    rectTransform().localScale = {0, 0};
    // The fade ended at alpha 0; the next setText() restores just the scale.
    if (Cangroup) Cangroup->alpha = 1;
}
