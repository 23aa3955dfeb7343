#pragma once
// What the rest of the game asks of the coin shop and its offers: the shop itself, the special
// offer a low balance starts, the remove-ads offer and the hint discount (the home's offer and
// the board's badge with its price factor).
#include <optional>

#include "engine/core/Event.h"

class ShopService {
public:
    virtual ~ShopService() = default;

    virtual void OpenShop() = 0;
    // The balance fell below the special-offer threshold.
    virtual void LowBalance(int balance) = 0;
    // The special-offer check made before the login box on the install day.
    virtual void SpecialCheck() = 0;
    // Each true when it opened its panel.
    virtual bool OpenRemoveAdsOffer() = 0;
    virtual bool OpenHintDiscount() = 0;
    virtual bool OpenDiscountBadge() = 0;
    // The factor of the hint-discount badge while it is shown.
    virtual std::optional<float> HintDiscountFactor() const = 0;

    // Raised when the hint-discount offer has closed: the home chain goes on after it.
    static inline engine::Event<> discountBackevent;
};
