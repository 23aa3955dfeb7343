#pragma once
// The periodic gift "GiftPanl" on the home screen: a welcome gift on the first run, then one gift
// every few configured days. One tap opens it; the coins are paid once.
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class giftPanl : public tanchuang {
    ORVANTA_COMPONENT(giftPanl)
public:
    // The coins of every gift after the welcome one.
    static constexpr int kGiftCoins = 200;
    static constexpr int kIndiaCoins = 500;
    static constexpr double kCloseAfterGift = 1.5;

    // The panel now open is the welcome gift.
    static inline bool startcoin = false;

    engine::Handle<engine::Button> giftiamge, guanbtn;
    engine::Handle<engine::Text> gifttext, content;

    // The home chain's link: opens the panel when a gift is due (and then keeps the login box
    // back for this visit); true when it opened.
    static bool giftday();
    // The coins the gift now open pays.
    static int GiftCoins();

    void fields(engine::Fields& f) override;
    void Start() override;
    void tyback() override { guan(); }
    void callback() override;

    void giftbtn();
    void guan();

    bool opened() const { return opened_; }

    static void ResetStatics() { startcoin = false; }

private:
    bool opened_ = false;
    engine::TweenHandle breathing_;
};
