/*
 * Shows or hides the sign-in button and moves a neighbouring element to match. Start places both
 * once, and the shared event repeats the placement whenever it fires.
 */
#include "game/meta/cloud/Fbbtn.h"

#include "engine/ui/Button.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/PreLoading.h"
#include "game/core/ui/ThemeManager.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/cloud/FbSavepanl.h"
#include "game/meta/cloud/Myfb.h"

void Fbbtn::Start() {
    // Has to be read before the first place(), which may move the element and lose its original
    // position.
    if (spe) spePos_ = spe->rectTransform().anchoredPosition;
    event_ = engine::Subscription(ShareClass::FbbtnEvent, [this] { place(); });
    if (auto* button = gameObject().GetComponent<engine::Button>())
        click_ = engine::Subscription(button->onClick, [this] { fbbtn(); });
    place();
}

void Fbbtn::fbbtn() {
    PlaySound::Play(SoundEffect::Click);
    FbSavepanl::open(0);
}

void Fbbtn::place() {
    // Fbislogin() is also false when the social login is switched off, so the switch needs its own
    // test here.
    const bool hidden = Myfb::Fbislogin() || !NewCelue::single || !NewCelue::single->fbactive();
    gameObject().SetActive(!hidden);
    if (spe) spe->rectTransform().anchoredPosition = hidden ? spePos_ : engine::Vec2{spePos_.x, newPy};
    if (!hidden) PreLoading::instance().ScenePreAdd(ThemeManager::GetThemeString("FbSavepanl"));
}
