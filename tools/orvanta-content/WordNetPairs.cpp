/*
 * Turns the text of WordNet data files into synonym and antonym pairs. Parsing takes two passes:
 * the first reads the synset lines and indexes them by offset, the second walks them in file order
 * and forms pairs, so an antonym pointer may name a synset that stands later in the file.
 * Candidates go through a PairList, which drops unsuitable words and repeats. Load parses each
 * part of speech on its own and joins the results, so an offset is looked up only within its own
 * file.
 */
#include "tools/orvanta-content/WordNetPairs.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/files/DataFolder.h"

namespace content {
namespace {

struct Synset {
    std::vector<std::string> words;                              // as written, "_" between words
    std::vector<std::pair<size_t, std::string>> antonymTargets;  // (source word number, target key)
};

// "offset lex_filenum ss_type w_cnt word lex_id ... p_cnt ptr... | gloss": w_cnt is hex,
// a pointer is "symbol offset pos source/target" with source and target as two hex bytes.
std::optional<Synset> parseLine(const std::string& line, std::string* key) {
    if (line.empty() || line[0] == ' ') return std::nullopt;  // licence header
    // Cutting at " | " keeps the words of the gloss out of the fields; a line without a gloss is
    // read whole.
    std::istringstream in(line.substr(0, line.find(" | ")));
    std::string offset, lexFile, type, count;
    if (!(in >> offset >> lexFile >> type >> count)) return std::nullopt;
    *key = offset;
    Synset s;
    unsigned long words = std::stoul(count, nullptr, 16);
    for (unsigned long i = 0; i < words; ++i) {
        std::string word, lexId;
        if (!(in >> word >> lexId)) return std::nullopt;
        // Adjectives may carry a syntactic marker: "big(a)".
        if (auto paren = word.find('('); paren != std::string::npos) word.resize(paren);
        // Every word keeps its place here, even one that singleWord rejects later, because antonym
        // pointers refer to words by number.
        s.words.push_back(word);
    }
    size_t pointers = 0;
    if (!(in >> pointers)) return std::nullopt;
    for (size_t i = 0; i < pointers; ++i) {
        std::string symbol, target, pos, sourceTarget;
        if (!(in >> symbol >> target >> pos >> sourceTarget) || sourceTarget.size() != 4) return std::nullopt;
        if (symbol != "!") continue;
        size_t source = std::stoul(sourceTarget.substr(0, 2), nullptr, 16);
        size_t targetWord = std::stoul(sourceTarget.substr(2, 2), nullptr, 16);
        // Zero stands for the synset as a whole: "0102" links word 1 to word 2, while "0000" names
        // no words to pair.
        if (source == 0 || targetWord == 0) continue;
        s.antonymTargets.emplace_back(source, target + "#" + std::to_string(targetWord));
    }
    return s;
}

bool singleWord(const std::string& w) {
    if (w.empty()) return false;
    for (char c : w)
        if (c < 'a' || c > 'z') return false;
    return true;
}

struct PairList {
    WordPairs pairs;
    std::set<std::pair<std::string, std::string>> seen;

    void add(const std::string& a, const std::string& b) {
        if (!singleWord(a) || !singleWord(b) || a == b) return;
        // Forms of one word ("kind", "kindly") make no pair to find.
        if (a.starts_with(b) || b.starts_with(a)) return;
        // minmax puts the two words in order for the lookup, so ("large", "big") is a repeat of
        // ("big", "large"); the list itself keeps the order of the first arrival.
        if (seen.insert(std::minmax(a, b)).second) pairs.emplace_back(a, b);
    }
};
}  // namespace

WordNetPairs WordNetPairs::Parse(const std::string& data) {
    PairList synonyms, antonyms;
    std::vector<std::pair<std::string, Synset>> synsets;
    std::unordered_map<std::string, size_t> byOffset;
    std::istringstream in(data);
    for (std::string line; std::getline(in, line);) {
        std::string key;
        auto s = parseLine(line, &key);
        if (!s) continue;
        byOffset[key] = synsets.size();
        synsets.emplace_back(key, std::move(*s));
    }
    for (const auto& [key, s] : synsets) {
        // Each word is paired with the ones after it, so a synset of 3 words offers 3 candidates
        // and a synset of one word none.
        for (size_t i = 0; i < s.words.size(); ++i)
            for (size_t j = i + 1; j < s.words.size(); ++j) synonyms.add(s.words[i], s.words[j]);
        for (const auto& [source, target] : s.antonymTargets) {
            auto hash = target.find('#');
            auto it = byOffset.find(target.substr(0, hash));
            size_t word = std::stoul(target.substr(hash + 1));
            // A pointer to a synset that was not parsed, or to a word number past the end of
            // either list, is passed over. Word numbers start at 1, hence the "- 1" on both sides
            // below.
            if (it == byOffset.end() || source > s.words.size()) continue;
            const auto& other = synsets[it->second].second.words;
            if (word <= other.size()) antonyms.add(s.words[source - 1], other[word - 1]);
        }
    }
    return {std::move(synonyms.pairs), std::move(antonyms.pairs)};
}

std::optional<WordNetPairs> WordNetPairs::Load(const std::filesystem::path& dir, std::string* error) {
    WordNetPairs all;
    // Adjectives first: their pairs are the plainest, and the tutorials take the first ones.
    for (const char* part : {"adj", "verb", "adv", "noun"}) {
        // One unreadable part fails the whole load, and the pairs gathered so far are dropped.
        auto data = engine::readFile(dir / (std::string("data.") + part));
        if (!data) {
            if (error) *error = "WordNet files missing in " + dir.string() + " (install wordnet-base)";
            return std::nullopt;
        }
        auto pairs = Parse(*data);
        all.synonyms.insert(all.synonyms.end(), pairs.synonyms.begin(), pairs.synonyms.end());
        all.antonyms.insert(all.antonyms.end(), pairs.antonyms.begin(), pairs.antonyms.end());
    }
    return all;
}

}  // namespace content
