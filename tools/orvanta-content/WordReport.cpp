/*
 * Measures built levels against the word lists and prints the outcome. Measure walks the levels
 * once, gathers plain sums in the fields of the current block, and turns them into averages and
 * percentages after the walk. Grid words alone feed the frequency shares, while the blocked,
 * abbreviation and name checks also cover bonus words and the special word. Print formats the
 * stored values; Measure leaves referenceLabel empty, and the reference line appears only once it
 * is set.
 */
#include "tools/orvanta-content/WordReport.h"

#include <algorithm>
#include <iomanip>
#include <unordered_set>

#include "game/core/util/WordText.h"

namespace content {
namespace {
using quelt::utils::WordText;

void count(WordReport::Share& share, bool frequent) {
    ++share.words;
    share.frequent += frequent;
}
}  // namespace

WordReport WordReport::Measure(const LanguageConfig& lang, const WordLists& lists,
                               const std::vector<std::u32string>& reference,
                               const std::vector<quelt::model::CombinedLevelBean>& levels) {
    WordReport r;
    r.code = lang.code;
    r.hasFrequency = lists.HasFrequency();
    std::unordered_set<std::u32string> referenceSet(reference.begin(), reference.end());
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        std::string where = "level " + std::to_string(i + 1) + ": ";
        std::vector<std::string> all;
        size_t longest = 0;
        // A new block opens at index 0, 100, 200 and so on, so level 101 (index 100) starts the
        // second one. Index 0 opens one too, which is why back() below has a block to return.
        if (i % kBlockSize == 0) r.blocks.push_back({int(i) + 1, 0, 0, 0, 0, 0});
        auto& block = r.blocks.back();
        for (const auto& p : level.levelBean.PuzzleItems) {
            auto word = WordText::ToCodePoints(p.puzzle);
            longest = std::max(longest, word.size());
            bool frequent = lists.RankOf(word) <= kFrequentRank;
            // Until the closing loop this field holds a count, not a percentage. Words missing
            // from the frequency list rank as kUnranked and so count as rare; without frequency
            // data that is every word, and Print then omits the column.
            block.rarePercent += !frequent;
            count(r.all, frequent);
            if (i < size_t(kBlockSize)) {
                count(r.firstHundred, frequent);
                // In this share `frequent` counts the words found in the reference list, whatever
                // their rank. With an empty reference the share stays at zero.
                if (!referenceSet.empty()) count(r.referenceFirstHundred, referenceSet.count(word) > 0);
            }
            all.push_back(p.puzzle);
        }
        // Added after the grid loop, so these words are checked against the lists but leave the
        // shares and block sums alone.
        all.insert(all.end(), level.bonusWords.begin(), level.bonusWords.end());
        if (level.specialWord) all.push_back(*level.specialWord);
        for (const auto& utf8 : all) {
            if (utf8.empty()) continue;
            auto word = WordText::ToCodePoints(utf8);
            if (lists.IsBlocked(word)) r.blocked.push_back(where + utf8);
            if (lists.IsAbbreviation(word)) r.abbreviations.push_back(where + utf8);
            if (lists.IsExcludedName(word)) r.names.push_back(where + utf8);
        }
        ++block.levels;
        block.wheelLetters += double(WordText::ToCodePoints(level.levelBean.words).size());
        block.gridWords += double(level.levelBean.PuzzleItems.size());
        block.longestWord += double(longest);
    }
    for (auto& b : r.blocks) {
        // This must run before gridWords becomes an average, since it needs the total: 30 rare
        // words among 600 give 5.0. The divisions by levels need no check, as a block is opened
        // only for a level that is then counted in it.
        b.rarePercent = b.gridWords > 0 ? 100.0 * b.rarePercent / b.gridWords : 0.0;
        b.wheelLetters /= b.levels;
        b.gridWords /= b.levels;
        b.longestWord /= b.levels;
    }
    return r;
}

void WordReport::Print(std::ostream& out) const {
    out << std::fixed << std::setprecision(1);
    out << code << ":\n";
    if (hasFrequency)
        out << "  grid words among the " << kFrequentRank << " most frequent: levels 1-" << kBlockSize << " "
            << firstHundred.percent() << " % (" << firstHundred.frequent << " of " << firstHundred.words
            << "), all levels " << all.percent() << " % (" << all.frequent << " of " << all.words << ")\n";
    else
        out << "  no frequency data\n";
    if (!referenceLabel.empty())
        out << "  grid words of levels 1-" << kBlockSize << " in " << referenceLabel << ": "
            << referenceFirstHundred.percent() << " % (" << referenceFirstHundred.frequent << " of "
            << referenceFirstHundred.words << ")\n";
    auto list = [&](const char* what, const std::vector<std::string>& found) {
        // The full number is followed by at most ten examples: 12 findings print "12 (", ten
        // entries and ", ...)", and none print just "0".
        out << "  " << what << ": " << found.size();
        for (size_t i = 0; i < found.size() && i < 10; ++i) out << (i ? ", " : " (") << found[i];
        out << (found.empty() ? "" : found.size() > 10 ? ", ...)" : ")") << "\n";
    };
    list("blocked words", blocked);
    list("abbreviations", abbreviations);
    list("proper names", names);
    out << "  per 100 levels (wheel letters / grid words / longest word"
        << (hasFrequency ? " / % rarer words" : "") << "):";
    for (size_t i = 0; i < blocks.size(); ++i) {
        // A line break before every fifth block keeps five blocks to a row.
        out << (i % 5 == 0 ? "\n   " : "") << " " << blocks[i].firstLevel << ": " << blocks[i].wheelLetters
            << " / " << blocks[i].gridWords << " / " << blocks[i].longestWord;
        if (hasFrequency) out << " / " << blocks[i].rarePercent;
    }
    out << "\n";
}

}  // namespace content
