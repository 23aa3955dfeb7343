#pragma once
// One part of speech of a word with its short meanings.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quelt::model {

struct PartOfSpeechMeaningBean {
    std::string PartOfSpeech;
    std::vector<std::string> MeaningList;

    bool operator==(const PartOfSpeechMeaningBean&) const = default;
};

void to_json(nlohmann::ordered_json& j, const PartOfSpeechMeaningBean& p);
void from_json(const nlohmann::json& j, PartOfSpeechMeaningBean& p);

}  // namespace quelt::model
