/*
 * Links the store's callbacks to the catalog and turns the game's shop requests into an opened
 * panel or a refreshed offer icon. The handlers go to the store in the constructor and are taken
 * back in the destructor, so deliveries and restores are handled whether or not a shop panel is
 * open.
 */
#include "game/meta/shop/Shop.h"

#include "engine/core/Log.h"
#include "game/core/config/NewCelue.h"
#include "game/core/ui/tanchuang.h"
#include "game/meta/shop/ShopCatalog.h"
#include "game/meta/shop/Special.h"
#include "game/meta/shop/shangcParent.h"

namespace {
constexpr std::string_view kTag = "Shop";
}

Shop::Shop(platform::Store* store) : store_(store) {
    if (!store_) return;
    store_->onDelivered([](const std::string& productId) { ShopCatalog::Deliver(productId); });
    store_->onRestored([](const std::vector<std::string>& owned) { ShopCatalog::Restored(owned); });
}

Shop::~Shop() {
    if (!store_) return;
    store_->onDelivered(nullptr);
    store_->onRestored(nullptr);
}

void Shop::OpenShop() {
    // Over another popup the shop leaves that popup's overlay up when it closes.
    if (tanchuang::ishaveNowPopup()) shangcParent::callByOtherDialog = true;
    // A null result means no panel came up, so the flag is taken back. Left set, it would make the
    // next shop to close leave the overlay up.
    if (!shangcParent::shangcbtn(false)) shangcParent::callByOtherDialog = false;
}

void Shop::LowBalance(int) {
    if (Special::single) Special::single->isSpecial();
}

void Shop::SpecialCheck() {
    if (Special::single) Special::single->isSpecial();
}

bool Shop::OpenRemoveAdsOffer() {
    if (!NewCelue::single || !NewCelue::single->isHasAds()) return false;
    engine::Log::info(kTag, "remove-ads offer: the shop opens (every pack removes the ads)");
    return shangcParent::shangcbtn(false) != nullptr;
}
