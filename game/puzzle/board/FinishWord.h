#pragma once
// The found-words progress string of the newest level: the found words joined by ",", a ";",
// then one token per grid word in level order: "," when found, otherwise the word with each empty
// cell as "0", then ",". Example: EAT;T00,,000,
#include <string>
#include <vector>

namespace board {

struct ProgressCell {
    std::string letter;  // the grid word's letter here
    int state = 0;       // the cell's state
};

std::string BuildProgress(const std::vector<std::string>& found, const std::vector<std::string>& words,
                          const std::vector<std::vector<ProgressCell>>& cells);

struct Progress {
    std::vector<std::string> found;
    std::vector<std::string> tokens;  // one a word; the last, after the final ",", is empty
};
Progress ParseProgress(const std::string& saved);

}  // namespace board
