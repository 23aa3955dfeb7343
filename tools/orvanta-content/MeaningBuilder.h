#pragma once
// Meanings of English words from WordNet (wordnet-base): for each part of speech, the glosses
// of the word's first senses, found for inflected forms too (exception lists and the usual
// suffix rules).
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/content/WordMeaningBean.h"

namespace content {

class MeaningBuilder {
public:
    static constexpr size_t kMeaningsPerPart = 3;

    // Nullopt and `error` when the WordNet files are missing.
    static std::optional<MeaningBuilder> Load(const std::filesystem::path& wordnetDir, std::string* error);

    // Nullopt when WordNet does not know the word (any case; stored lower case).
    std::optional<quelt::model::WordMeaningBean> Lookup(const std::string& word) const;

private:
    struct Part {
        std::string name;  // noun, verb, adjective, adverb
        std::string suffix;
        std::unordered_map<std::string, std::vector<size_t>> offsets;  // lemma -> synset offsets
        std::unordered_map<std::string, std::vector<std::string>> exceptions;
        std::string data;
    };
    std::vector<std::string> BaseForms(const Part& part, const std::string& word) const;
    std::string Gloss(const Part& part, size_t offset) const;

    std::vector<Part> parts_;
};

}  // namespace content
