/*
 * Hides the button in Awake(), before anything can be tapped, and lets Start() launch the fade for
 * language 0. The wait, the fade and the unlocking run in order in one coroutine.
 */
#include "game/puzzle/dictionary/DictionaryBtnState.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"

void DictionaryBtnState::Awake() {
    if (dicBtn) dicBtn->interactable = false;
    // The icon and the frame fade as one.
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
}

void DictionaryBtnState::Start() {
    if (ShareClass::languenow == 0) StartCoroutine(fadeIn());
}

engine::Task DictionaryBtnState::fadeIn() {
    co_await engine::WaitSeconds{kDelay};
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>())
        engine().tweens().play(engine::tweenAlpha(*group, 1, kFade).SetTarget(group, gameObject().life()));
    co_await engine::WaitSeconds{kFade};
    // Taps are accepted after the fade's full 0.3 s, about 0.8 s after Start().
    if (dicBtn) dicBtn->interactable = true;
}
