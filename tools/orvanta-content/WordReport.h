#pragma once
// How well a language's built levels use the words players know: the share of frequent words in
// the grids, the blocked, abbreviated and name words found anywhere in a level, and how wheel
// size and word count grow per block of 100 levels.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/content/CombinedLevelBean.h"
#include "tools/orvanta-content/LanguageConfig.h"
#include "tools/orvanta-content/WordLists.h"

namespace content {

struct WordReport {
    static constexpr uint32_t kFrequentRank = 10000;
    static constexpr int kBlockSize = 100;

    struct Share {
        int frequent = 0;
        int words = 0;
        double percent() const { return words ? 100.0 * frequent / words : 0.0; }
    };
    struct Block {
        int firstLevel = 0;  // 1-based
        int levels = 0;
        double wheelLetters = 0;  // averages
        double gridWords = 0;
        double longestWord = 0;
        double rarePercent = 0;  // grid words past the kFrequentRank most frequent
    };

    std::string code;
    bool hasFrequency = false;
    Share firstHundred, all;  // grid words among the kFrequentRank most frequent
    std::string referenceLabel;
    Share referenceFirstHundred;  // grid words of levels 1-100 in the reference list
    std::vector<std::string> blocked, abbreviations, names;  // "level N: WORD"
    std::vector<Block> blocks;

    static WordReport Measure(const LanguageConfig& lang, const WordLists& lists,
                              const std::vector<std::u32string>& reference,
                              const std::vector<quelt::model::CombinedLevelBean>& levels);
    void Print(std::ostream& out) const;
};

}  // namespace content
