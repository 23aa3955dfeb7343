/*
 * Builds a crossword one word at a time. Start lays the first word at row 0, column 0; Add then
 * tries each later word across the existing cells, lets Crossings reject illegal positions, scores
 * the rest and has Place record the winner. Coordinates may go negative as the grid grows up or
 * left, and Words shifts them to start at 0.
 */
#include "tools/orvanta-content/CrosswordLayout.h"

#include <algorithm>

namespace content {

const CrosswordLayout::Cell* CrosswordLayout::At(int row, int column) const {
    auto it = cells_.find(Key(row, column));
    return it == cells_.end() ? nullptr : &it->second;
}

bool CrosswordLayout::Start(const std::u32string& word) {
    if (!words_.empty() || word.empty() || int(word.size()) > maxColumns_) return false;
    minRow_ = maxRow_ = minCol_ = 0;
    maxCol_ = int(word.size()) - 1;
    Place(word, 0, 0, false);
    return true;
}

// Tests a position without changing the grid. The first check measures the box as it would be with
// the word in it.
std::optional<int> CrosswordLayout::Crossings(const std::u32string& word, int row, int column, bool vertical) const {
    const int dr = vertical ? 1 : 0;
    const int dc = vertical ? 0 : 1;
    const int n = int(word.size());
    int top = std::min(minRow_, row), left = std::min(minCol_, column);
    int bottom = std::max(maxRow_, row + dr * (n - 1)), right = std::max(maxCol_, column + dc * (n - 1));
    if (bottom - top + 1 > maxRows_ || right - left + 1 > maxColumns_) return std::nullopt;
    // The cells just before and after the word must be empty, or it would read as part of a longer
    // one.
    if (At(row - dr, column - dc) || At(row + dr * n, column + dc * n)) return std::nullopt;
    int crossings = 0;
    for (int k = 0; k < n; ++k) {
        int r = row + dr * k, c = column + dc * k;
        if (const Cell* cell = At(r, c)) {
            // A shared cell needs the same letter and no word yet in this direction; otherwise two
            // words would overlap along one line.
            if (cell->letter != word[size_t(k)] || (vertical ? cell->down : cell->across) >= 0) return std::nullopt;
            ++crossings;
        } else if (At(r + dc, c + dr) || At(r - dc, c - dr)) {
            return std::nullopt;  // would run alongside another word
        }
    }
    // No crossing would leave the word unconnected; n crossings would add no new cell.
    if (crossings == 0 || crossings == n) return std::nullopt;
    return crossings;
}

// Refuses duplicates, and returns false before Start because there are no cells to cross.
bool CrosswordLayout::Add(const std::u32string& word, SeededRandom& random) {
    for (const auto& w : words_)
        if (w.text == word) return false;
    const int n = int(word.size());
    std::vector<Candidate> candidates;
    for (const auto& entry : cells_) {
        const Cell& cell = entry.second;
        if (cell.across >= 0 && cell.down >= 0) continue;
        // The new word runs at right angles to the one already through the cell.
        bool vertical = cell.across >= 0;
        for (int k = 0; k < n; ++k) {
            if (word[size_t(k)] != cell.letter) continue;
            // Puts letter k on the cell: "STAR" crossing a T at row 0 has k = 1 and starts at row
            // -1.
            int row = vertical ? cell.row - k : cell.row;
            int column = vertical ? cell.column : cell.column - k;
            auto crossings = Crossings(word, row, column, vertical);
            if (!crossings) continue;
            int rows = std::max(maxRow_, vertical ? row + n - 1 : row) - std::min(minRow_, row) + 1;
            int cols = std::max(maxCol_, vertical ? column : column + n - 1) - std::min(minCol_, column) + 1;
            // One crossing in a 4 x 5 box scores 6 - 20 - 2 = -16; two in a 5 x 5 box score 12 -
            // 25 - 0 = -13 and win.
            double score = 6.0 * *crossings - rows * cols - 2.0 * std::abs(rows - cols);
            candidates.push_back({row, column, vertical, score});
        }
    }
    if (candidates.empty()) return false;
    // cells_ is a hash map: order the candidates before the seeded tie-break.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.row != b.row) return a.row < b.row;
        if (a.column != b.column) return a.column < b.column;
        return a.vertical < b.vertical;
    });
    size_t ties = 1;
    while (ties < candidates.size() && candidates[ties].score == candidates[0].score) ++ties;
    const Candidate& best = candidates[size_t(random.Below(ties))];
    Place(word, best.row, best.column, best.vertical);
    return true;
}

// Checks nothing itself: the caller must have validated the position.
void CrosswordLayout::Place(const std::u32string& word, int row, int column, bool vertical) {
    int index = int(words_.size());
    words_.push_back({word, row, column, vertical});
    for (int k = 0; k < int(word.size()); ++k) {
        int r = row + (vertical ? k : 0), c = column + (vertical ? 0 : k);
        // try_emplace leaves an existing cell alone, so a crossing just gains the index for its
        // second direction.
        auto it = cells_.try_emplace(Key(r, c), Cell{word[size_t(k)], r, c}).first;
        (vertical ? it->second.down : it->second.across) = index;
        minRow_ = std::min(minRow_, r);
        maxRow_ = std::max(maxRow_, r);
        minCol_ = std::min(minCol_, c);
        maxCol_ = std::max(maxCol_, c);
    }
}

std::vector<PlacedWord> CrosswordLayout::Words() const {
    std::vector<PlacedWord> out = words_;
    for (auto& w : out) {
        // With minRow_ at -1, row -1 becomes 0 and row 0 becomes 1.
        w.row -= minRow_;
        w.column -= minCol_;
    }
    return out;
}

}  // namespace content
