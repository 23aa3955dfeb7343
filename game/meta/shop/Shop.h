#pragma once
// The coin shop and its offers as the rest of the game reaches them. It receives the store's
// deliveries and restores for the whole run.
#include "game/meta/shop/ShopService.h"
#include "platform/store/Store.h"

class Shop : public ShopService {
public:
    explicit Shop(platform::Store* store);
    ~Shop() override;

    void OpenShop() override;
    void LowBalance(int balance) override;
    void SpecialCheck() override;
    bool OpenRemoveAdsOffer() override;

private:
    platform::Store* store_;
};
