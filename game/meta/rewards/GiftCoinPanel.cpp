/*
 * Pays out the coins handed to Open and keeps the panel from closing until the payment is over.
 * Open leaves the amount in a static field before the panel loads; Start takes it, fills the texts
 * and starts the timed pay task, which finally clears the flag that backbtn checks.
 */
#include "game/meta/rewards/GiftCoinPanel.h"

#include "engine/Engine.h"
#include "engine/task/Awaitables.h"
#include "game/GameServices.h"
#include "game/core/content/LanguageService.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/ui/SkinnedLoads.h"
#include "game/core/ui/sound/PlaySound.h"
#include "game/puzzle/finish/scjinbi.h"

engine::GameObject* GiftCoinPanel::Open(int coins) {
    giftcoin = coins;
    return SkinnedLoads::Open(PanelOpen::GiftCoinPanel);
}

void GiftCoinPanel::fields(engine::Fields& f) {
    tanchuang::fields(f);
    f("title", title)("CoinsNum", CoinsNum)("CoinPos", CoinPos)("lizi", lizi)("closeBtn", closeBtn);
}

void GiftCoinPanel::Start() {
    // The coins are this panel's alone: a second panel opened by mistake pays nothing.
    const int coins = giftcoin;
    giftcoin = 0;
    if (CoinsNum) CoinsNum->text = "+ " + std::to_string(coins);
    if (title) title->text = Language::LanguageService::Instance().GetStringByKey("GIFT", "GIFT");
    // The stored flag goes from 0 to 1 on the first panel, so later ones skip the banner call and
    // the icon event. The coin amount plays no part in this.
    if (PrefKeys::hsales.GetInt() == 0) {
        PrefKeys::hsales.SetInt(1);
        GameServices::current().ads->SetBannerViewState(false);
        ShareClass::RightIconEvent();
    }
    if (closeBtn) clicks_.emplace_back(closeBtn->onClick, [this] { backbtn(); });
    StartCoroutine(pay(coins));
}

engine::Task GiftCoinPanel::pay(int coins) {
    co_await engine::WaitSeconds{0.3};
    if (coins > 0) {
        if (scjinbi* wallet = scjinbi::single.get())
            wallet->addcoin(coins, CoinPos.get(), 0, false, false);
        else
            scjinbi::bucAddcoin(coins);
    }
    // Together with the first wait this makes half a second before backbtn can close the panel.
    co_await engine::WaitSeconds{0.2};
    isFlyingCoin = false;
}

void GiftCoinPanel::backbtn() {
    if (closing()) return;
    PlaySound::Play(SoundEffect::Click);
    if (lizi) lizi->SetActive(false);
    if (!isFlyingCoin) backAction();
}

void GiftCoinPanel::callback() {
    gameObject().SetActive(false);
    ShareClass::zhepanlset(false);
}
