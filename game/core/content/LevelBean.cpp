/*
 * Converts one level to and from JSON; ordered_json keeps the written fields in the order listed.
 */
#include "game/core/content/LevelBean.h"

namespace quelt::model {

void to_json(nlohmann::ordered_json& j, const LevelBean& l) {
    j = nlohmann::ordered_json{{"rowLength", l.rowLength},
                               {"columnLength", l.columnLength},
                               {"order", l.order},
                               {"words", l.words},
                               {"PuzzleItems", l.PuzzleItems}};
}

void from_json(const nlohmann::json& j, LevelBean& l) {
    // The default covers only an absent key. A null or a wrong type throws, and
    // LevelFileBean::FromJson turns that into an error text.
    l.rowLength = j.value("rowLength", 0);
    l.columnLength = j.value("columnLength", 0);
    l.order = j.value("order", 0);
    l.words = j.value("words", std::string());
    // Cleared first, so a missing or null list leaves no items from an earlier use of the object.
    l.PuzzleItems.clear();
    if (auto it = j.find("PuzzleItems"); it != j.end() && !it->is_null())
        l.PuzzleItems = it->get<std::vector<LevelPuzzleBean>>();
}

}  // namespace quelt::model
