#pragma once
// One grid word: the cell of its first letter, its direction and its letters.
#include <string>

#include <nlohmann/json.hpp>

namespace quelt::model {

struct LevelPuzzleBean {
    static constexpr int kVertical = 1;

    int row = 0;
    int column = 0;
    int direction = 0;  // 1 vertical, anything else horizontal
    std::string puzzle;

    bool IsVertical() const { return direction == kVertical; }
    bool operator==(const LevelPuzzleBean&) const = default;
};

void to_json(nlohmann::ordered_json& j, const LevelPuzzleBean& p);
void from_json(const nlohmann::json& j, LevelPuzzleBean& p);

}  // namespace quelt::model
