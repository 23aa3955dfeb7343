#pragma once
// A connected crossword under construction: words cross only on equal letters and never
// touch side by side or end to end except where they cross, inside a bounded box.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/orvanta-content/SeededRandom.h"

namespace content {

struct PlacedWord {
    std::u32string text;
    int row = 0;
    int column = 0;
    bool vertical = false;
};

class CrosswordLayout {
public:
    CrosswordLayout(int maxRows, int maxColumns) : maxRows_(maxRows), maxColumns_(maxColumns) {}

    // The first word, horizontal; false when it does not fit the box.
    bool Start(const std::u32string& word);
    // Places the word across the grid where it crosses most and grows the box least; ties are
    // broken by `random`. False when it fits nowhere.
    bool Add(const std::u32string& word, SeededRandom& random);

    // The words with rows and columns counted from the box's top-left corner.
    std::vector<PlacedWord> Words() const;
    int Rows() const { return words_.empty() ? 0 : maxRow_ - minRow_ + 1; }
    int Columns() const { return words_.empty() ? 0 : maxCol_ - minCol_ + 1; }

private:
    struct Cell {
        char32_t letter;
        int row, column;
        int across = -1;  // index of the horizontal word through the cell
        int down = -1;
    };
    struct Candidate {
        int row, column;
        bool vertical;
        double score;
    };

    static int64_t Key(int row, int column) { return (int64_t(row) << 32) ^ uint32_t(column); }
    const Cell* At(int row, int column) const;
    // Number of crossings, or nullopt when the word may not go there.
    std::optional<int> Crossings(const std::u32string& word, int row, int column, bool vertical) const;
    void Place(const std::u32string& word, int row, int column, bool vertical);

    int maxRows_, maxColumns_;
    std::unordered_map<int64_t, Cell> cells_;
    std::vector<PlacedWord> words_;
    int minRow_ = 0, maxRow_ = 0, minCol_ = 0, maxCol_ = 0;
};

}  // namespace content
