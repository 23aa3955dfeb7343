#pragma once
// What the rest of the game asks of the coin shop and its offers: the shop itself, the special
// offer a low balance starts and the remove-ads offer.

class ShopService {
public:
    virtual ~ShopService() = default;

    virtual void OpenShop() = 0;
    // The balance fell below the special-offer threshold.
    virtual void LowBalance(int balance) = 0;
    // The special-offer check made before the login box on the install day.
    virtual void SpecialCheck() = 0;
    // True when it opened its panel.
    virtual bool OpenRemoveAdsOffer() = 0;
};
