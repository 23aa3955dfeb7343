#pragma once
// One level as stored: the wheel letters and the grid words. A cell (row, column) has the
// index row * columnLength + column; a vertical word advances by columnLength per letter.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/content/LevelPuzzleBean.h"

namespace quelt::model {

struct LevelBean {
    int rowLength = 0;
    int columnLength = 0;
    int order = 0;
    std::string words;  // the wheel letters
    std::vector<LevelPuzzleBean> PuzzleItems;

    bool operator==(const LevelBean&) const = default;
};

void to_json(nlohmann::ordered_json& j, const LevelBean& l);
void from_json(const nlohmann::json& j, LevelBean& l);

}  // namespace quelt::model
