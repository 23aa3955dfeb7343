/*
 * Decides when the hint discount applies, shows its popup once, and runs the countdown badge that
 * carries the price factor. Popup and badge share one saved date: none means not offered yet, the
 * discount day means the offer was shown and is running, and another date means it is over.
 * openPanl opens the popup first and then activates the badge, whose OnEnable takes the factor and
 * starts the countdown.
 */
#include "game/puzzle/hints/Discount.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "game/core/config/NewCelue.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/DateTime.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/puzzle/hints/GuideLift.h"
#include "game/puzzle/hints/GuideService.h"
#include "game/puzzle/hints/Mulhint.h"

namespace {
constexpr const char* kShown = "discounthinttime4_4";

DateTime stopTime() {
    // Without a configuration the stop time lies in 2010, so tick gets a negative span and ends
    // the badge.
    return NewCelue::single ? NewCelue::single->DiscountStoptime() : DateTime{2010, 9, 1, 23, 59, 59};
}

void raiseBack() {
    GuideService::discountBackevent();
}

void refreshHintPrice() {
    if (Mulhint::single) Mulhint::single->replaceText(0);
}
}  // namespace

// This check also writes: once the offer was shown, asking on another day overwrites the saved
// date, so setting the clock back to the discount day does not revive it.
bool Discount::isluckday() {
    if (!NewCelue::single || NewCelue::single->contry != "in") return false;
    auto& prefs = GameContext::prefs();
    const DateTime S = stopTime().Date(), T = DateTime::Now().Date();
    if (!prefs.HasKey(kShown)) return T == S;
    if (T == S) return TimeConvertTool::ConvertDateTime(prefs.GetString(kShown, "")).Date() == S;
    prefs.SetString(kShown, TimeConvertTool::TodayShortDate());
    return false;
}

bool Discount::Isopen() {
    // Not due: the home chain goes on by itself when its link answers false, so the back event
    // is raised only when the popup closes (raising it here too would run the rest twice).
    if (!isluckday() || GameContext::prefs().HasKey(kShown)) return false;
    // Saved before the popup opens, so a failed opening still uses up the offer.
    GameContext::prefs().SetString(kShown, TimeConvertTool::TodayShortDate());
    return SkinnedLoads::Open(PanelOpen::hintDiscount) != nullptr;
}

float Discount::Factor() {
    return PrefKeys::discounttype4_6.GetInt() % 2 != 0 ? 0.5f : 0.8f;
}

void Discount::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("content", content)("closeButton", closeButton);
}

void Discount::Start() {
    GuideLift::showText(gameObject(), "Title", "HintDiscountTitle");
    // The percentage is the price cut and must match Factor: 50 goes with 0.5, and 20 with 0.8.
    if (content)
        content->text =
            engine::format(Language::LanguageService::Instance().GetStringByKey("hintDisCountContent", ""),
                           PrefKeys::discounttype4_6.GetInt() % 2 != 0 ? 50 : 20);
    if (closeButton) {
        engine::Handle<Discount> self(this);
        closeButton->onClick.add([self] {
            if (self) self->guan();
        });
    }
}

void Discount::guan() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction(0);
}

void Discount::callback() {
    // The overlay is released before the event, so a listener that raises it again is not undone.
    ShareClass::zhepanlset(false);
    raiseBack();
}

// ---- lucktime

void lucktime::Awake() {
    // Registered before it may hide itself, because openPanl has to find the inactive badge.
    single = this;
    if (!Discount::isluckday() || !GameContext::prefs().HasKey(kShown)) gameObject().SetActive(false);
}

void lucktime::OnDestroy() {
    // Clears only its own registration; a newer badge that has taken the place stays.
    if (single.get() == this) single.reset();
}

bool lucktime::openPanl() {
    lucktime* badge = single.get();
    if (!badge || badge->gameObject().activeSelf()) return false;
    if (!Discount::Isopen()) return false;
    badge->gameObject().SetActive(true);
    return true;
}

void lucktime::OnEnable() {
    // The factor is set before the labels refresh, so they can already use the reduced price.
    hintc = Discount::Factor();
    refreshHintPrice();
    if (tick()) StartCoroutine(countdown());
}

bool lucktime::tick() {
    using namespace std::chrono;
    const auto span =
        duration_cast<seconds>(stopTime().ToTimePoint() - DateTime::Now().ToTimePoint()).count();
    // The badge counts only within the last 24 hours before the stop time.
    if (span >= 24 * 3600 || span <= 0) {
        GameContext::prefs().SetString(kShown, TimeConvertTool::TodayShortDate());
        gameObject().SetActive(false);
        // Refreshed after hiding, since the discount factor is given out only while the badge is
        // active.
        refreshHintPrice();
        return false;
    }
    // For example, 3725 seconds show as 01:02:05.
    if (time) time->text = engine::format("{0:00}:{1:00}:{2:00}", span / 3600, span / 60 % 60, span % 60);
    return true;
}

engine::Task lucktime::countdown() {
    while (true) {
        co_await engine::WaitSeconds{1};
        if (!tick()) co_return;
    }
}
