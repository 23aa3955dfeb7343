#pragma once
// One level as the game uses it: the stored level with its bonus words and special word.
#include <optional>
#include <string>
#include <vector>

#include "game/core/content/LevelBean.h"

namespace quelt::model {

struct CombinedLevelBean {
    LevelBean levelBean;
    std::vector<std::string> bonusWords;    // empty unless the level's bonus line gave words
    std::optional<std::string> specialWord;  // unset unless the special line gave one
};

}  // namespace quelt::model
