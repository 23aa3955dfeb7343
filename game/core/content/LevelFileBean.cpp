/*
 * Writes the level list as an object with the single key "LevelItems" and reads it back, giving
 * separate reasons for bad JSON, a wrong root and a wrong field type.
 */
#include "game/core/content/LevelFileBean.h"
#include "engine/serial/JsonLimits.h"

namespace quelt::model {

std::string LevelFileBean::ToJson() const {
    nlohmann::ordered_json j{{"LevelItems", LevelItems}};
    return j.dump();
}

std::optional<LevelFileBean> LevelFileBean::FromJson(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<LevelFileBean> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    auto j = engine::parseJson(text);
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_object()) return fail("not a JSON object");
    try {
        LevelFileBean file;
        // A missing or null list is a success with no levels. Otherwise each element goes through
        // LevelBean's from_json, whose exceptions end in the catch below.
        if (auto it = j.find("LevelItems"); it != j.end() && !it->is_null())
            file.LevelItems = it->get<std::vector<LevelBean>>();
        return file;
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("unexpected field type: ") + e.what());
    }
}

}  // namespace quelt::model
