#pragma once
// The meanings of one word (stored lower case), as listed in the meaning file.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/content/PartOfSpeechMeaningBean.h"

namespace quelt::model {

struct WordMeaningBean {
    std::string Word;
    std::vector<PartOfSpeechMeaningBean> PartOfSpeechMeanings;

    bool operator==(const WordMeaningBean&) const = default;
};

void to_json(nlohmann::ordered_json& j, const WordMeaningBean& w);
void from_json(const nlohmann::json& j, WordMeaningBean& w);

}  // namespace quelt::model
