#pragma once
// Synonym and antonym pairs of English words from WordNet's data files (wordnet-base): two
// single-word lemmas of one synset are synonyms; a lexical antonym pointer ("!") names an
// antonym. Pairs come in file order (adjectives, verbs, adverbs, nouns), each unordered pair
// once, lower case.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace content {

using WordPairs = std::vector<std::pair<std::string, std::string>>;

struct WordNetPairs {
    WordPairs synonyms;
    WordPairs antonyms;

    // Nullopt and `error` when a data file is missing.
    static std::optional<WordNetPairs> Load(const std::filesystem::path& wordnetDir, std::string* error);
    // Parses one part's data file.
    static WordNetPairs Parse(const std::string& data);
};

}  // namespace content
