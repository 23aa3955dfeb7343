/*
 * Writes the newest level's progress as one string and reads it back. Tokens are matched to grid
 * words by position alone, so empty ones must survive both ways.
 */
#include "game/puzzle/board/FinishWord.h"

#include <algorithm>

namespace board {
namespace {
// Keeps empty parts: "T00,,000," gives T00, an empty part, 000 and a last empty part. Empty text
// gives one empty part.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(by, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}
}  // namespace

std::string BuildProgress(const std::vector<std::string>& found, const std::vector<std::string>& words,
                          const std::vector<std::vector<ProgressCell>>& cells) {
    std::string out;
    for (size_t i = 0; i < found.size(); ++i) out += (i ? "," : "") + found[i];
    out += ";";
    for (size_t w = 0; w < words.size(); ++w) {
        // A word without cells gets an empty token, just like a found one.
        if (std::find(found.begin(), found.end(), words[w]) == found.end() && w < cells.size())
            for (const auto& cell : cells[w]) out += cell.state == 0 ? "0" : cell.letter;
        out += ",";
    }
    return out;
}

Progress ParseProgress(const std::string& saved) {
    Progress p;
    if (saved.empty()) return p;
    size_t semi = saved.find(';');
    std::string head = saved.substr(0, semi);
    // Splitting an empty head would report one found word with no letters.
    if (!head.empty()) p.found = split(head, ',');
    if (semi != std::string::npos) p.tokens = split(saved.substr(semi + 1), ',');
    return p;
}

}  // namespace board
