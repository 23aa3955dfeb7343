/*
 * Writes and reads the meaning list through a complete JSON tree, with the beans' own conversions
 * doing the work for each entry.
 */
#include "game/core/content/MeaningFile.h"
#include "engine/serial/JsonLimits.h"

namespace quelt::model {

std::string MeaningFile::Write(const std::vector<WordMeaningBean>& entries) {
    nlohmann::ordered_json j = entries;
    return j.dump();
}

std::optional<std::vector<WordMeaningBean>> MeaningFile::Read(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::vector<WordMeaningBean>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    auto j = engine::parseJson(text);
    // Syntax is judged before shape, so broken text and a valid non-array get different messages.
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_array()) return fail("not a JSON array");
    try {
        return j.get<std::vector<WordMeaningBean>>();
    } catch (const nlohmann::json::exception& e) {
        // One badly typed field in one entry rejects the whole list.
        return fail(std::string("unexpected field type: ") + e.what());
    }
}

}  // namespace quelt::model
