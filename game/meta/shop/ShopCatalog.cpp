#include "game/meta/shop/ShopCatalog.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/GameServices.h"
#include "game/core/config/chelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/PlatformContext.h"
#include "game/puzzle/finish/scjinbi.h"

namespace {
constexpr std::string_view kTag = "Shop";
constexpr std::string_view kPrefix = "orvanta.item";
}  // namespace

std::string ShopCatalog::ProductId(int item) {
    return std::string(kPrefix) + std::to_string(item);
}

std::optional<int> ShopCatalog::Item(std::string_view productId) {
    if (!productId.starts_with(kPrefix)) return std::nullopt;
    std::string_view digits = productId.substr(kPrefix.size());
    int item = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), item);
    if (error != std::errc() || end != digits.data() + digits.size() || Coins(item) <= 0) return std::nullopt;
    return item;
}

int ShopCatalog::Coins(int item) {
    if (item >= 0 && item < int(kPackCoins.size())) return kPackCoins[size_t(item)];
    return chelue::OfferCoins(item + 1);
}

void ShopCatalog::Purchase(int item) {
    PrefKeys::wtobuy.SetInt(1);
    const std::string product = ProductId(item);
    if (auto* store = PlatformContext::store())
        store->purchase(product);
    else
        engine::Log::error(kTag, "no store to buy " + product + " from");
}

void ShopCatalog::Deliver(const std::string& productId) {
    auto item = Item(productId);
    if (!item) {
        engine::Log::error(kTag,
                           "the store delivered an unknown product '" + productId + "'; nothing granted");
        return;
    }
    const int coins = Coins(*item);
    engine::Log::info(kTag, "delivered " + productId + ": " + std::to_string(coins) + " coins");
    if (PrefKeys::hsales.GetInt() == 0) {
        PrefKeys::hsales.SetInt(1);
        GameServices::current().ads->SetBannerViewState(false);
        ShareClass::RightIconEvent();
    }
    scjinbi::bucAddcoin(coins);
}
