#pragma once
// The theme board's skip-level offer: its button shows once 300 seconds were spent on the level
// (counted across restarts), and skipping costs twice the hint price the level started with.
#include <string_view>
#include <vector>

#include "game/core/config/ConfigClass.h"

namespace quelt::strategy {

class TestSkipLevelStrategy {
public:
    static constexpr int kLevelNeedTime = 300;

    // Copied from the configuration; nothing in the game reads them.
    std::vector<int> afterTimeList;
    std::vector<int> needCoinsByMultiplyHintPriceList;
    int spendTime = 0;
    int levelNeedTime = kLevelNeedTime;
    int needCoin = 0;

    void Init(const TestSkipLevelBean* record);
    // A theme-board level starts: its stored price and time, or a new price now.
    void SetLevelTimeAndCoin();
    // The level is solved: its time and price are forgotten.
    void Clear();
    // The offer's "show", "tap" and "buy" are not reported anywhere.
    void Log(std::string_view step) const;
};

}  // namespace quelt::strategy
