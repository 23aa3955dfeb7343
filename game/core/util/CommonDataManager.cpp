/*
 * Reads and writes two stored counters through their PrefKeys entries; an Add call reads the value
 * and writes it back plus one, as two separate steps.
 */
#include "game/core/util/CommonDataManager.h"

#include "game/core/state/PrefKeys.h"

namespace quelt::model {

// The public names must equal those of the entries, so changing one side alone stops the build.
static_assert(CommonDataManager::GAME_OPEN_COUNT == PrefKeys::CommonDataManager_GameOpenCount.name);
static_assert(CommonDataManager::PURCHASED_COUNT == PrefKeys::CommonDataManager_PurchasedCount.name);

int CommonDataManager::GetGameOpenCount() {
    return PrefKeys::CommonDataManager_GameOpenCount.GetInt();
}

void CommonDataManager::AddGameOpenCount() {
    PrefKeys::CommonDataManager_GameOpenCount.SetInt(GetGameOpenCount() + 1);
}

int CommonDataManager::GetPurchasedCount() {
    return PrefKeys::CommonDataManager_PurchasedCount.GetInt();
}

void CommonDataManager::AddPurchasedCount() {
    PrefKeys::CommonDataManager_PurchasedCount.SetInt(GetPurchasedCount() + 1);
}

}  // namespace quelt::model
