/*
 * Runs a slot panel that can be spun once. spin draws and pays the prize, hides the close button
 * and starts a timer that closes the panel; before a spin, guan or tyback may close it instead.
 * prize does double duty: below zero it means not yet spun, and from then on it holds the coins
 * and blocks a second spin. callback does the tidying up and goes on to Spesale::open.
 */
#include "game/meta/rewards/SlotDay.h"

#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/rewards/DigitReels.h"
#include "game/meta/rewards/RewardPanel.h"
#include "game/meta/rewards/dailyjibi.h"
#include "game/meta/shop/Spesale.h"

namespace {
constexpr std::string_view kTag = "SlotDay";
}

void SlotDay::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("btn", btn)("text", text)("spinbtn", spinbtn)("guanbtn", guanbtn)("spinText", spinText);
}

void SlotDay::Start() {
    if (spinText) spinText->text = RewardPanel::text("Spin", "Spin");
    DigitReels::show({btn, text}, 0);
    RewardPanel::bindClick(spinbtn ? &spinbtn->gameObject() : nullptr, *this, [this] { spin(); });
    RewardPanel::bindClick(guanbtn ? &guanbtn->gameObject() : nullptr, *this, [this] { guan(); });
}

void SlotDay::spin() {
    if (prize >= 0 || closing()) return;
    PlaySound::Play(SoundEffect::Click);
    if (NewCelue::single) {
        prize = NewCelue::single->getSpinCoin();
    } else {
        engine::Log::error(kTag, "no configuration: the slot draws from 90..119");
        prize = RewardPanel::random(90, 119);
    }
    DigitReels::roll(*this, {btn, text}, prize);
    engine::Log::info(kTag, "the slot pays " + std::to_string(prize) + " coins");
    RewardPanel::pay(prize, &gameObject(), float(kPayDelay));
    if (spinbtn) spinbtn->interactable = false;
    dailyjibi::dong();
    if (guanbtn) guanbtn->gameObject().SetActive(false);
    // The handle is a parameter, not a capture, so it is kept in the coroutine after the temporary
    // lambda is gone.
    StartCoroutine([](engine::Handle<SlotDay> self) -> engine::Task {
        co_await engine::WaitSeconds{kAfterSpin};
        // backAction is called directly because guan refuses once the spin has hidden the close
        // button.
        if (self && !self->closing()) self->backAction();
    }(engine::Handle<SlotDay>(this)));
}

void SlotDay::tyback() {
    if (guanbtn && guanbtn->gameObject().activeInHierarchy()) guan();
}

void SlotDay::guan() {
    if (closing() || (prize >= 0 && guanbtn && !guanbtn->gameObject().activeInHierarchy())) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
}

void SlotDay::callback() {
    ShareClass::zhepanlset(false);
    gameObject().SetActive(false);
    dailyjibi::jinbi.clear();
    Spesale::open(false);
}
