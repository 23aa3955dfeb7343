#pragma once
// Counters kept across starts: game opens (fewer than 2 marks a new user) and purchases.
#include <string_view>

namespace quelt::model {

class CommonDataManager {
public:
    static constexpr std::string_view PURCHASED_COUNT = "CommonDataManager_PurchasedCount";
    static constexpr std::string_view GAME_OPEN_COUNT = "CommonDataManager_GameOpenCount";

    static int GetGameOpenCount();
    static void AddGameOpenCount();  // once per start
    static int GetPurchasedCount();
    static void AddPurchasedCount();  // once per completed purchase
};

}  // namespace quelt::model
