/*
 * Keeps the price and the spent time of a level's skip offer in preferences keyed by the current
 * language, so that a restart resumes the same offer. SetLevelTimeAndCoin loads both or fixes a
 * new price, and Clear deletes them, which lets the next level get a fresh price.
 */
#include "game/ads/strategy/TestSkipLevelStrategy.h"

#include "engine/core/Log.h"
#include "game/core/config/NewCelue.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

namespace quelt::strategy {
namespace {
constexpr std::string_view kTag = "Strategies";

std::string LevelKey(std::string_view prefix) {
    return PrefKeys::LanguageSuffixed(prefix, ShareClass::languenow);
}
}  // namespace

void TestSkipLevelStrategy::Init(const TestSkipLevelBean* record) {
    afterTimeList = record ? record->AfterTime.value_or(std::vector<int>{}) : std::vector<int>{};
    needCoinsByMultiplyHintPriceList =
        record ? record->NeedCoinsByMultiplyHintPrice.value_or(std::vector<int>{}) : std::vector<int>{};
}

void TestSkipLevelStrategy::SetLevelTimeAndCoin() {
    auto& prefs = GameContext::prefs();
    levelNeedTime = kLevelNeedTime;
    const std::string coinKey = LevelKey(PrefKeys::NeedCoinOnLevelPrefix);
    if (prefs.HasKey(coinKey)) {
        needCoin = prefs.GetInt(coinKey);
    } else {
        if (!NewCelue::single) engine::Log::warning(kTag, "no configuration yet: skipping the level costs 0");
        // The price is fixed once per level: a hint price of 60 stores 120, and a later change of
        // the hint price does not alter a level in progress.
        needCoin = 2 * (NewCelue::single ? NewCelue::single->GethintPrice() : 0);
        prefs.SetInt(coinKey, needCoin);
    }
    spendTime = prefs.GetInt(LevelKey(PrefKeys::SpendTimeOnLevelPrefix), 0);
}

void TestSkipLevelStrategy::Clear() {
    spendTime = 0;
    auto& prefs = GameContext::prefs();
    // The keys depend on the language at the time of this call, so it must run before a language
    // switch to reach the solved level's entries.
    for (std::string_view prefix : {PrefKeys::SpendTimeOnLevelPrefix, PrefKeys::NeedCoinOnLevelPrefix,
                                    PrefKeys::AfterTimeOnLevelPrefix})
        prefs.DeleteKey(LevelKey(prefix));
}

void TestSkipLevelStrategy::Log(std::string_view step) const {
    engine::Log::debug(kTag, "skip-level offer: " + std::string(step));
}

}  // namespace quelt::strategy
