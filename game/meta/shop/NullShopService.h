#pragma once
// The shop and its offers until they are built: nothing opens.
#include "game/core/util/NullService.h"
#include "game/meta/shop/ShopService.h"

class NullShopService : public ShopService, public NullService {
public:
    NullShopService() : NullService("Shop") {}
    void OpenShop() override { Called("OpenShop"); }
    void LowBalance(int) override { Called("LowBalance"); }
    void SpecialCheck() override { Called("SpecialCheck"); }
    bool OpenRemoveAdsOffer() override { return Called("OpenRemoveAdsOffer"), false; }
};
