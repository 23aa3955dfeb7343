#pragma once
// The store items the shop sells: the seven coin packs in shop order (items 0 to 6) and the
// special offers (items 8 to 17, offer id minus one). Every bought item also removes the ads;
// that part lasts and comes back with a restore, the coins do not.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

class ShopCatalog {
public:
    static constexpr std::array<int, 7> kPackCoins{250, 750, 1375, 3000, 6500, 18750, 75000};
    static constexpr std::array<std::string_view, 7> kPackPrices{"$ 0.99",  "$ 2.99",  "$ 4.99", "$ 9.99",
                                                                 "$ 19.99", "$ 49.99", "$ 99.99"};

    static std::string ProductId(int item);
    // The item of a product id, when it is one of ours.
    static std::optional<int> Item(std::string_view productId);
    // The coins the item grants; 0 for an unknown item.
    static int Coins(int item);
    // The number "hsales" keeps for the last bought item: packs 1 to 7, offers 9 to 18 (the
    // offer's id), as the offer draw and the big-spender rule read it.
    static int ProductNumber(int item) { return item + 1; }

    // Starts the store purchase of the item ("wtobuy" := 1); nothing waits for the answer.
    static void Purchase(int item);
    // Grants a delivered product: its coins, and the ads are off from now on. Unknown ids are
    // logged and grant nothing.
    static void Deliver(const std::string& productId);

    enum class RestoreResult { Restored, AlreadyOn, Nothing };
    // Asks the store for the player's earlier purchases; the answer comes through Restored.
    static void StartRestore();
    // The store's answer: the ad removal of the newest of our products comes back (once; coins
    // never do). Raises `restored` for an open shop.
    static RestoreResult Restored(const std::vector<std::string>& productIds);
    static inline engine::Event<RestoreResult> restored;
};
