/*
 * Converts a grid word to and from a JSON object by field name; a missing field falls back to 0 or
 * an empty string.
 */
#include "game/core/content/LevelPuzzleBean.h"

namespace quelt::model {

void to_json(nlohmann::ordered_json& j, const LevelPuzzleBean& p) {
    j = nlohmann::ordered_json{{"row", p.row}, {"column", p.column}, {"direction", p.direction}, {"puzzle", p.puzzle}};
}

void from_json(const nlohmann::json& j, LevelPuzzleBean& p) {
    // A field that is present with the wrong type, null included, makes value throw.
    p.row = j.value("row", 0);
    p.column = j.value("column", 0);
    p.direction = j.value("direction", 0);
    p.puzzle = j.value("puzzle", std::string());
}

}  // namespace quelt::model
