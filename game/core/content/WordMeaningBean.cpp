/*
 * Converts a word and its parts of speech to and from JSON, leaving each part to its own bean's
 * conversion.
 */
#include "game/core/content/WordMeaningBean.h"

namespace quelt::model {

void to_json(nlohmann::ordered_json& j, const WordMeaningBean& w) {
    j = nlohmann::ordered_json{{"Word", w.Word}, {"PartOfSpeechMeanings", w.PartOfSpeechMeanings}};
}

void from_json(const nlohmann::json& j, WordMeaningBean& w) {
    w.Word = j.value("Word", std::string());
    w.PartOfSpeechMeanings.clear();
    // Null counts as no parts; value would throw on it.
    if (auto it = j.find("PartOfSpeechMeanings"); it != j.end() && !it->is_null())
        w.PartOfSpeechMeanings = it->get<std::vector<PartOfSpeechMeaningBean>>();
}

}  // namespace quelt::model
