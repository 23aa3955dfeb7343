#pragma once
// The hint-price test: a player an earlier release put into a group above 0 keeps that group's
// prices of a hint, the letter-count booster, the letter-hint booster and a skipped level. New
// players are in the control group.
#include <optional>

#include "game/core/config/ConfigClass.h"

namespace quelt::strategy {

class TestHintStrategy {
public:
    int userType = 0;
    int hintToolPrice = 0;
    int frequencyToolPrice = 0;
    int multihintToolPrice = 0;
    int skipLevelPrice = 0;
    std::optional<TestHintBean> hintTestBean;

    void Init(bool isNewUser, const TestHintBean* record);
    bool GetIsTestHintUser() const { return userType > 0; }
};

}  // namespace quelt::strategy
