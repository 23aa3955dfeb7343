/*
 * Translates between item numbers, product ids and coins, and applies what the store answers.
 * Purchase and StartRestore just send a request; the results come back later through Deliver and
 * Restored. Both of those record the product in "hsales", where 0 means nothing was bought and the
 * ads are on. Only Deliver adds coins.
 */
#include "game/meta/shop/ShopCatalog.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/GameServices.h"
#include "game/core/config/NewCelue.h"
#include "game/core/config/chelue.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"
#include "game/core/util/PlatformContext.h"
#include "game/puzzle/finish/scjinbi.h"

namespace {
constexpr std::string_view kTag = "Shop";
constexpr std::string_view kPrefix = "orvanta.item";

void adsOff() {
    GameServices::current().ads->SetBannerViewState(false);
    ShareClass::RightIconEvent();
}
}  // namespace

std::string ShopCatalog::ProductId(int item) {
    return std::string(kPrefix) + std::to_string(item);
}

std::optional<int> ShopCatalog::Item(std::string_view productId) {
    if (!productId.starts_with(kPrefix)) return std::nullopt;
    std::string_view digits = productId.substr(kPrefix.size());
    int item = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), item);
    // The whole rest of the id must be a number that grants coins: "orvanta.item3" gives 3, while
    // "orvanta.item3x" stops at the x and is refused.
    if (error != std::errc() || end != digits.data() + digits.size() || Coins(item) <= 0) return std::nullopt;
    return item;
}

int ShopCatalog::Coins(int item) {
    if (item >= 0 && item < int(kPackCoins.size())) return kPackCoins[size_t(item)];
    // Offers are looked up by their id, one above the item: item 8 asks for offer 9.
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
    // Must be read before the next line stores a number above 0; afterwards a first purchase could
    // not be told from a later one.
    const bool adsWereOn = PrefKeys::hsales.GetInt() == 0;
    PrefKeys::hsales.SetInt(ProductNumber(*item));
    // Runs after the write, since the big-spender rule reads the number just stored.
    NewCelue::IsbigR();
    if (adsWereOn) adsOff();
    scjinbi::bucAddcoin(coins);
}

void ShopCatalog::StartRestore() {
    if (auto* store = PlatformContext::store())
        store->restore();
    else
        engine::Log::error(kTag, "no store to restore purchases from");
}

ShopCatalog::RestoreResult ShopCatalog::Restored(const std::vector<std::string>& productIds) {
    std::optional<int> newest;
    // Each known id replaces the one before, so the last known id in the list counts as the
    // newest: items 2 and 8 in that order give 8.
    for (const auto& id : productIds)
        if (auto item = Item(id)) newest = item;
    RestoreResult result = RestoreResult::Nothing;
    if (!newest) {
        engine::Log::info(kTag, "restore: none of our products was bought; nothing to restore");
    } else if (PrefKeys::hsales.GetInt() != 0) {
        engine::Log::info(kTag, "restore: the ads are off already");
        result = RestoreResult::AlreadyOn;
    } else {
        engine::Log::info(kTag, "restore: the ad removal of " + ProductId(*newest) + " is back");
        PrefKeys::hsales.SetInt(ProductNumber(*newest));
        adsOff();
        result = RestoreResult::Restored;
    }
    // Raised for all three results, so a shop that waits for the answer also hears that there was
    // nothing.
    restored.raise(result);
    return result;
}
