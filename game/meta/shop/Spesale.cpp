/*
 * Runs the sale popup from its opening to its close. Start fills in the offer's texts and connects
 * the buttons, while OnEnable refreshes what can change between showings and starts the countdown.
 * Buying, closing and running out of time all lead to backAction; callback hides the panel and the
 * overlay. The offer comes from chelue, the seconds from shangcParent.
 */
#include "game/meta/shop/Spesale.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UITweens.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/meta/shop/ShopCatalog.h"
#include "game/meta/shop/shangcParent.h"

namespace {
constexpr std::string_view kTag = "Spesale";
}

engine::GameObject* Spesale::open(bool flag) {
    // Refused while two or more fingers are down.
    if (GameContext::engine().input().touchCount() >= 2) return nullptr;
    // A tap opens the sale without asking the clock. Otherwise there must be seconds left, and
    // asking may itself write the stored offer times.
    if (flag) {
        PlaySound::Play(SoundEffect::Click);
    } else if (shangcParent::timeSecond() <= 0) {
        return nullptr;
    }
    return SkinnedLoads::Open(PanelOpen::Spesale);
}

void Spesale::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("timeText", timeText)("nowM", nowM)("oldM", oldM)("coin", coin)("youhui", youhui)("tishi_", tishi_)(
        "title", title)("adobj", adobj)("lizi", lizi)("buyBtn", buyBtn)("closeBtn", closeBtn)("oldf", oldf);
}

void Spesale::Start() {
    auto& texts = Language::LanguageService::Instance();
    if (nowM) nowM->text = shangcParent::Price(chelue::nowM);
    if (oldM) oldM->text = shangcParent::Price(chelue::oldM);
    if (coin) coin->text = std::to_string(chelue::speCoinNum);
    if (youhui) youhui->text = "+" + chelue::Extr + "%";
    if (title)
        title->text = oldf ? texts.GetStringByKey("SaleTitle", "Big Sale")
                           : texts.GetStringByKey("ShopSpecialTitle", "Special Offer");
    if (buyBtn) clicks_.emplace_back(buyBtn->onClick, [this] { buy(); });
    if (closeBtn) clicks_.emplace_back(closeBtn->onClick, [this] { guan(); });
}

void Spesale::OnEnable() {
    tanchuang::OnEnable();
    auto& texts = Language::LanguageService::Instance();
    const bool paying = PrefKeys::hsales.GetInt() != 0;
    if (adobj) adobj->SetActive(!paying);
    // An earlier purchase comes first: a paying player gets "special1" even on a day when the
    // offer id is 18.
    std::string_view key = paying                                    ? "special1"
                           : PrefKeys::TodayspecialId.GetInt() == 18 ? "special2"
                                                                     : "special0";
    if (tishi_) tishi_->text = texts.GetStringByKey(key, "");
    // Each showing takes a new reading of the clock; the countdown then works on this copy.
    time = shangcParent::timeSecond();
    StartCoroutine(timerun());
}

// The value is shown before it is lowered, so 90 seconds start at 01:30, and 00:01 stays up for a
// full second before the popup closes.
engine::Task Spesale::timerun() {
    while (time > 0) {
        if (timeText) timeText->text = shangcParent::Countdown(time);
        --time;
        co_await engine::WaitSeconds{1};
    }
    // The offer ran out while the sale was open.
    if (!closing()) backAction();
}

void Spesale::buy() {
    // One purchase per tap: the flag and the closing check stop a second tap that lands while the
    // popup is still on its way out.
    if (closing() || bought_) return;
    bought_ = true;
    PlaySound::Play(SoundEffect::Click);
    backAction();
    // Hidden at once rather than with the panel; callback turns it on again for the next showing.
    if (lizi) lizi->SetActive(false);
    // buyid is the offer's id, one above its item number: offer 9 is bought as item 8.
    ShopCatalog::Purchase(chelue::buyid - 1);
}

void Spesale::guan() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    backAction();
    if (lizi) lizi->SetActive(false);
}

void Spesale::callback() {
    gameObject().SetActive(false);
    ShareClass::zhepanlset(false);
    if (lizi) lizi->SetActive(true);
}

void Spesale::OnDestroy() {
    // Ends the button subscriptions, whose handlers hold a plain pointer to this popup.
    clicks_.clear();
}
