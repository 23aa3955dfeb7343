#pragma once
// The rules every packaged level list must keep, checked independently of the generator.
// Each broken rule is one message naming the level and the rule.
#include <ostream>
#include <string>
#include <vector>

#include "game/core/content/CombinedLevelBean.h"

namespace content_checks {

struct LanguageRules {
    std::string code;
    bool english = false;
    int shownLevels = 0;  // levels of the packs the lists show
    int dailyLowest = 0;
    int dailyLetters = 0;
    int dailyWords = 0;
};
inline void PrintTo(const LanguageRules& r, std::ostream* os) { *os << r.code; }

std::vector<std::string> CheckLevel(int index, const quelt::model::CombinedLevelBean& level);
std::vector<std::string> CheckLanguage(const LanguageRules& rules,
                                       const std::vector<quelt::model::CombinedLevelBean>& levels,
                                       size_t bonusLines, size_t specialLines);
// True when `count` levels end exactly on a pack.
bool EndsOnPack(bool english, int count);

}  // namespace content_checks
