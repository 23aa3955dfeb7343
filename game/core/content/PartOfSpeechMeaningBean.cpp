/*
 * Converts one part of speech to and from JSON; missing fields read as empty, while null or a
 * wrong type throws.
 */
#include "game/core/content/PartOfSpeechMeaningBean.h"

namespace quelt::model {

void to_json(nlohmann::ordered_json& j, const PartOfSpeechMeaningBean& p) {
    j = nlohmann::ordered_json{{"PartOfSpeech", p.PartOfSpeech}, {"MeaningList", p.MeaningList}};
}

void from_json(const nlohmann::json& j, PartOfSpeechMeaningBean& p) {
    p.PartOfSpeech = j.value("PartOfSpeech", std::string());
    p.MeaningList = j.value("MeaningList", std::vector<std::string>());
}

}  // namespace quelt::model
