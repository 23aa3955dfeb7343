/*
 * Holds what the coin shops share: opening the panel, reading the offer clock, filling the labels,
 * and buying, restoring and closing. Awake picks one of the pack layouts and copies its handles,
 * Start fills in the fixed texts and connects the buttons, and OnEnable refreshes the ads labels
 * and the offer at each showing. Purchases and restores are handed to ShopCatalog; a restore
 * answers through its event. `backtype` carries the reason for closing to callback. Subclasses
 * adjust their look through layoutChosen, offerShown and timerunend.
 */
#include "game/meta/shop/shangcParent.h"

#include "game/GameServices.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/task/Awaitables.h"
#include "engine/text/Format.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/content/LanguageService.h"
#include "game/core/content/LevelManager.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/core/util/CultureInfo.h"
#include "game/core/util/TimeConvertTool.h"
#include "game/meta/shop/OfferClock.h"
#include "game/meta/shop/ShopCatalog.h"
#include "game/meta/shop/Special.h"

namespace {
constexpr std::string_view kTag = "Shop";

// A missing key and unreadable text both come back empty, so a damaged time counts as one that was
// never stored.
std::optional<DateTime> storedTime(const PrefKey& key) {
    if (!key.Exists()) return std::nullopt;
    auto parsed = CultureInfo::CurrentCulture().Parse(key.GetString());
    if (!parsed)
        engine::Log::warning(kTag, "cannot read the stored time " + std::string(key.name) + "; ignored");
    return parsed;
}
}  // namespace

// `flag` marks a tap, which brings the click sound and the check against two fingers; calls from
// code skip both.
engine::GameObject* shangcParent::shangcbtn(bool flag) {
    if (flag) {
        if (GameContext::engine().input().touchCount() >= 2) return nullptr;
        PlaySound::Play(SoundEffect::Click);
    }
    // Counted before the panel is asked for, so the number also rises when Open returns null.
    PrefKeys::Tosc.SetInt(PrefKeys::Tosc.GetInt() + 1);
    return SkinnedLoads::Open(PanelOpen::shangc);
}

// Gathers the stored times and the player's state, lets OfferClock decide, and writes back the
// times it set. A call can therefore change the stored keys, not just read them.
int shangcParent::timeSecond() {
    OfferClockInput in;
    in.mainStart = storedTime(PrefKeys::sctime);
    // An empty date counts as absent and is not handed to the parser.
    if (PrefKeys::speDate.Exists() && !PrefKeys::speDate.GetString().empty())
        in.nextMainDate = storedTime(PrefKeys::speDate);
    in.secondEnd = storedTime(PrefKeys::spetime);
    // Start-up writes the install date; before it there is only the install day.
    in.daysSinceInstall = PrefKeys::anzhuandate.GetString().empty() ? 0 : chelue::dayanz();
    in.levelsCompleted = quelt::model::LevelManager::GetLatestLevel();
    in.paying = PrefKeys::hsales.GetInt() != 0;
    in.balance = PrefKeys::Totalcoin.GetInt();
    // Without the NewCelue object the defaults of OfferClockInput stand: under 200 coins, and 1500
    // seconds.
    if (NewCelue::single) {
        in.lowBalance = NewCelue::single->ToSpecialCoin();
        in.secondWindowSeconds = NewCelue::single->specialTime;
    }
    OfferClockResult r = OfferClock::Seconds(in, DateTime::Now());
    if (r.mainStart) PrefKeys::sctime.SetString(TimeConvertTool::ToTimeString(*r.mainStart));
    if (r.nextMainDate) PrefKeys::speDate.SetString(TimeConvertTool::ToShortDateString(*r.nextMainDate));
    if (r.secondEnd) PrefKeys::spetime.SetString(TimeConvertTool::ToTimeString(*r.secondEnd));
    return r.seconds;
}

// The key's presence alone decides; its value is not looked at.
bool shangcParent::BigSpender() {
    return PrefKeys::buytypebig.Exists();
}

// Whole dollars times 250, plus 250, with the cents dropped: 4.99 gives 4 * 250 + 250 = 1250.
int shangcParent::OldCoins(float price) {
    return int(std::trunc(price)) * 250 + 250;
}

std::string shangcParent::Price(float dollars) {
    char text[32];
    // %g rounds to six significant digits and drops trailing zeros, so the float 4.99 prints as "$
    // 4.99" and 5 as "$ 5".
    std::snprintf(text, sizeof text, "$ %g", double(dollars));
    return text;
}

std::string shangcParent::Countdown(int seconds) {
    // Minutes do not roll over into hours: 90 gives "01:30" and a full main window of 3600 gives
    // "60:00".
    return engine::format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void shangcParent::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("timeText", timeText)("spMoney", spMoney)("spNcoin", spNcoin)("spOcoin", spOcoin)(
        "titleText", titleText)("special", special)("objForbig", objForbig)("mIm", mIm)("speBtn", speBtn)(
        "closeBtn", closeBtn)("restoreBtn", restoreBtn)("restoreText", restoreText);
}

void shangcParent::chooseLayout() {
    // A big spender still gets the ordinary layout when the panel has no second one.
    const bool big = BigSpender() && objForbig.size() > 1 && objForbig[1];
    const size_t shown = big ? 1 : 0;
    // Exactly the chosen layout stays active; the others are switched off, as both may be on in
    // the loaded panel.
    for (size_t i = 0; i < objForbig.size(); ++i)
        if (objForbig[i]) objForbig[i]->gameObject().SetActive(i == shown);
    if (shown < mIm.size()) bestobj = mIm[shown];
    layout_ = shown < objForbig.size() ? objForbig[shown].get() : nullptr;
    if (!layout_) {
        engine::Log::error(kTag, "'" + gameObject().name() + "' has no pack layout; no pack can be bought");
        return;
    }
    // From here on the code works with these copies and need not know which layout is shown. They
    // must be in place before Start, which fills the labels and connects the buttons through them.
    adobj = layout_->adobj;
    extrarr = layout_->extrarr;
    coinTexts = layout_->coinTexts;
    priceTexts = layout_->priceTexts;
    buyBtns = layout_->buyBtns;
    fiveWobj = layout_->fiveWobj;
    layoutChosen(big);
}

void shangcParent::Awake() {
    // Before the first OnEnable, which shows the layout's labels.
    chooseLayout();
}

void shangcParent::Start() {
    auto& texts = Language::LanguageService::Instance();
    if (spMoney) spMoney->text = Price(chelue::nowM);
    if (spNcoin) spNcoin->text = std::to_string(chelue::speCoinNum);
    if (spOcoin) spOcoin->text = std::to_string(OldCoins(chelue::nowM));
    const std::string extra = texts.GetStringByKey("Extra", "Extra");
    // These loops stop at the shorter list, so a layout with fewer or more labels than there are
    // texts is accepted.
    for (size_t i = 0; i < extrarr.size() && i < extrstring.size(); ++i)
        if (extrarr[i]) extrarr[i]->text = extrstring[i] + extra;
    for (size_t i = 0; i < coinTexts.size() && i < ShopCatalog::kPackCoins.size(); ++i)
        if (coinTexts[i]) coinTexts[i]->text = std::to_string(ShopCatalog::kPackCoins[i]);
    for (size_t i = 0; i < priceTexts.size() && i < ShopCatalog::kPackPrices.size(); ++i)
        if (priceTexts[i]) priceTexts[i]->text = std::string(ShopCatalog::kPackPrices[i]);
    // The index is the item number: buyBtns[3] buys item 3, the pack of 3000 coins, wherever its
    // row stands on screen.
    for (size_t i = 0; i < buyBtns.size(); ++i)
        if (buyBtns[i]) clicks_.emplace_back(buyBtns[i]->onClick, [this, i] { buyAction(int(i)); });
    if (speBtn) clicks_.emplace_back(speBtn->onClick, [this] { spebuy(); });
    if (closeBtn) clicks_.emplace_back(closeBtn->onClick, [this] { back(); });
    if (restoreBtn) clicks_.emplace_back(restoreBtn->onClick, [this] { restore(); });
    // This event is static and outlives the panel, so the subscription has to go in OnDestroy.
    clicks_.emplace_back(ShopCatalog::restored, [this](ShopCatalog::RestoreResult r) { showRestored(r); });
}

void shangcParent::OnEnable() {
    tanchuang::OnEnable();
    // Read at each showing, because a purchase may have been delivered since the last one.
    const bool adsOn = PrefKeys::hsales.GetInt() == 0;
    for (auto& label : adobj)
        if (label) label->SetActive(adsOn);
    time = timeSecond();
    auto& texts = Language::LanguageService::Instance();
    if (time <= 0) {
        if (titleText) titleText->text = texts.GetStringByKey("ShopTitle", "Shop");
        // With no offer the panel is put in the same state as after one that has run out.
        timerunend();
        return;
    }
    if (special) special->SetActive(true);
    // The icon has a countdown of its own; this lets it follow the clock reading just made.
    if (Special::single) Special::single->isSpecial();
    if (bestobj) bestobj->SetActive(true);
    if (fiveWobj) fiveWobj->SetActive(false);
    if (titleText) titleText->text = texts.GetStringByKey("ShopSpecialTitle", "Special Offer");
    offerShown();
    // A countdown left from an earlier showing would share `time` with the new one and make it run
    // twice as fast.
    countdown_.stop();
    countdown_ = StartCoroutine(timerun());
}

// Called from OnEnable once the offer block is visible and before the countdown starts. A look
// that changes size for the offer overrides it.
void shangcParent::offerShown() {
    engine::Log::debug("Shop", std::string(typeName()) + " keeps its sizes while the offer shows");
}

// Called at the end of chooseLayout, so not at all when the panel has no layout.
void shangcParent::layoutChosen(bool big) {
    engine::Log::debug("Shop", std::string(typeName()) + " adds nothing to the " +
                                   (big ? "big-spender" : "ordinary") + " layout");
}

// Reverses the object switches OnEnable makes for an offer. An override should call this version
// too, or the offer block stays visible.
void shangcParent::timerunend() {
    if (special) special->SetActive(false);
    if (fiveWobj) fiveWobj->SetActive(true);
    if (bestobj) bestobj->SetActive(false);
}

engine::Task shangcParent::timerun() {
    while (time > 0) {
        if (timeText) timeText->text = Countdown(time);
        --time;
        co_await engine::WaitSeconds{1};
    }
    timerunend();
}

// The common path of packs and offers. `bought_` lets one purchase through even if two buttons are
// tapped in quick succession.
void shangcParent::startPurchase(int item) {
    if (closing() || bought_) return;
    bought_ = true;
    PlaySound::Play(SoundEffect::Click);
    // Set before closing starts, so that callback does not report a shop left without buying.
    backtype = 0;
    backAction();
    ShopCatalog::Purchase(item);
}

void shangcParent::buyAction(int n) {
    startPurchase(n);
}

void shangcParent::spebuy() {
    // The offer's id is one above its item number.
    startPurchase(chelue::buyid - 1);
}

// Closes without a sound and, with backtype 0, without the free-coins offers.
void shangcParent::goumaiguan() {
    if (closing()) return;
    backtype = 0;
    backAction();
}

void shangcParent::back() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    // Makes callback report the close to the rewards, which leads to the free-coins offers.
    backtype = 1;
    backAction();
}

void shangcParent::restore() {
    if (closing() || restoreAsked_) return;
    restoreAsked_ = true;
    PlaySound::Play(SoundEffect::Click);
    // The button goes grey along with the flag, so a second tap sends no second request.
    if (restoreBtn) restoreBtn->interactable = false;
    ShopCatalog::StartRestore();
}

void shangcParent::showRestored(ShopCatalog::RestoreResult result) {
    // The event also fires for restores this panel did not ask for; those leave its labels and
    // text alone.
    if (!restoreAsked_) return;
    const bool adsOn = PrefKeys::hsales.GetInt() == 0;
    for (auto& label : adobj)
        if (label) label->SetActive(adsOn);
    auto& texts = Language::LanguageService::Instance();
    if (restoreText)
        restoreText->text = result == ShopCatalog::RestoreResult::Nothing
                                ? texts.GetStringByKey("ShopNothingToRestore", "Nothing to restore")
                                : texts.GetStringByKey("ShopRestored", "Purchases restored");
}

void shangcParent::callback() {
    gameObject().SetActive(false);
    // Opened over another popup, the shop leaves the overlay to that popup. The flag serves one
    // close and is cleared here, so the next shop hides the overlay as usual.
    if (callByOtherDialog) {
        callByOtherDialog = false;
    } else {
        ShareClass::zhepanlset(false);
    }
    // Closed without buying: the free-coins offers.
    if (backtype == 1) GameServices::current().rewards->ShopClosed();
}

void shangcParent::OnDestroy() {
    // Ends the button and restore subscriptions, whose handlers all point to this panel.
    clicks_.clear();
}
