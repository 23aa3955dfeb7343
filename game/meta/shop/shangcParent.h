#pragma once
// The coin shop "shangc": seven coin packs and, while the offer clock runs, today's special offer
// with its countdown. A buy button only starts the store purchase and closes the shop; the store
// delivers the coins (ShopCatalog). shangc and theme_shangc are the two looks. A big-spending
// player ("buytypebig") sees the packs in the second of the two layouts.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"
#include "game/meta/shop/ShopCatalog.h"
#include "game/meta/shop/ShopLayout.h"

class shangcParent : public tanchuang {
    ORVANTA_COMPONENT(shangcParent)
public:
    int time = 0;
    engine::Handle<engine::Text> timeText, spMoney, spNcoin, spOcoin, titleText;
    engine::Handle<engine::GameObject> special;
    // The two layouts: for ordinary and for big-spending players; and each one's "best" badge.
    std::vector<engine::Handle<ShopLayout>> objForbig;
    std::vector<engine::Handle<engine::GameObject>> mIm;
    // Of the layout shown: its "best" badge and what stands in place of the offer.
    engine::Handle<engine::GameObject> bestobj, fiveWobj;
    // Of the layout shown: the remove-ads labels of the items, shown while no purchase was made.
    std::vector<engine::Handle<engine::GameObject>> adobj;
    // Of the layout shown: the bonus labels of packs 2 to 7, the coin and price labels of all seven.
    std::vector<engine::Handle<engine::Text>> extrarr, coinTexts, priceTexts;
    std::vector<engine::Handle<engine::Button>> buyBtns;
    engine::Handle<engine::Button> speBtn, closeBtn, restoreBtn;
    engine::Handle<engine::Text> restoreText;
    std::vector<std::string> extrstring{"10% ", "20% ", "30% ", "50% ", "100% ", "200% "};
    int backtype = 1;

    // The shop was opened over another popup, whose overlay stays when the shop closes.
    static inline bool callByOtherDialog = false;

    // Opens the shop; `flag`: the player pressed a shop button (ignored under two fingers).
    static engine::GameObject* shangcbtn(bool flag);
    // The special-offer clock: seconds left of the offer, 0 for none. May write its keys.
    static int timeSecond();
    // The second coin amount of an offer price: whole dollars times 250, plus 250.
    static int OldCoins(float price);
    // "$ 4.99": a price as the store shows it.
    static std::string Price(float dollars);
    // "{0:00}:{1:00}" of minutes and seconds.
    static std::string Countdown(int seconds);
    // The player is a big spender: the shop shows its second layout.
    static bool BigSpender();

    void fields(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void tyback() override { back(); }
    void callback() override;

    void buyAction(int n);
    void spebuy();
    void goumaiguan();
    void back();
    // Asks the store for earlier purchases; once per opening, the answer shows on the button.
    void restore();

    // The layout shown; null before the shop has started.
    ShopLayout* layout() const { return layout_; }

protected:
    // The offer is over or there is none: the block goes and the panel shrinks.
    virtual void timerunend();
    // The offer shows: the look's own sizes (a look that keeps its sizes does nothing).
    virtual void offerShown();
    // The layout was chosen, before the rest of the set-up (a look with nothing to add does nothing).
    virtual void layoutChosen(bool big);

private:
    engine::Task timerun();
    void startPurchase(int item);
    void chooseLayout();
    void showRestored(ShopCatalog::RestoreResult result);

    engine::TaskHandle countdown_;
    std::vector<engine::Subscription> clicks_;
    bool bought_ = false;
    bool restoreAsked_ = false;
    ShopLayout* layout_ = nullptr;
};
