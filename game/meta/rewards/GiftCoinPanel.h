#pragma once
// "GiftCoinPanel": the coins of a redeemed gift code fly to the counter; a first redeemed code
// also turns the ads off. It cannot be closed until the coins have flown.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/tanchuang.h"

class GiftCoinPanel : public tanchuang {
    ORVANTA_COMPONENT(GiftCoinPanel)
public:
    static inline int giftcoin = 0;

    engine::Handle<engine::Text> title, CoinsNum;
    engine::Handle<engine::GameObject> CoinPos, lizi;
    engine::Handle<engine::Button> closeBtn;
    bool isFlyingCoin = true;

    static engine::GameObject* Open(int coins);

    void fields(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override { clicks_.clear(); }
    void tyback() override { backbtn(); }
    void callback() override;

    void backbtn();

private:
    engine::Task pay(int coins);

    std::vector<engine::Subscription> clicks_;
};
