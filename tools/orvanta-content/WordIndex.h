#pragma once
// The words of one language, normalised (upper case per code point, only the language's
// letters, no names or abbreviations) and indexed by their letters as a multiset, so that
// every word a wheel can spell is found from the wheel's sub-multisets.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/orvanta-content/LanguageConfig.h"
#include "tools/orvanta-content/WordLists.h"
#include "tools/orvanta-content/WordSource.h"

namespace content {

constexpr size_t kMaxWheelLetters = 7;

// A multiset of up to 7 letters: sorted letter numbers (+1), one byte each.
using LetterKey = uint64_t;

struct IndexedWord {
    std::u32string text;
    std::string utf8;
    LetterKey key = 0;
    bool grid = false;  // from the grid sources: may be a grid word
    uint32_t rank = kUnranked;
};

// Each letter a source may write, mapped to the language's upper-case letter, and whether it
// was a capital; built once per language so normalising needs no case lookups per letter.
class LetterTable {
public:
    explicit LetterTable(const std::u32string& letters);
    // The upper-cased word, or nothing when a character is not a letter of the language or
    // the capitals mark a name or an abbreviation (German nouns keep their first capital).
    std::optional<std::u32string> Normalise(const std::u32string& w, bool capitalisedAreNouns) const;

private:
    std::unordered_map<char32_t, std::pair<char32_t, bool>> map_;
};

class WordIndex {
public:
    // Applies the language's rules to raw source entries; `excluded` entries (names) drop out,
    // and so do the blocked words, abbreviations and names of `lists`.
    static std::vector<std::u32string> Normalise(const LanguageConfig& lang,
                                                 const std::vector<SourceEntry>& raw,
                                                 const std::vector<SourceEntry>& excluded,
                                                 const WordLists* lists = nullptr);

    // `lists` gives the words their frequency ranks.
    WordIndex(const LanguageConfig& lang, std::vector<std::u32string> gridWords,
              std::vector<std::u32string> bonusWords, const WordLists* lists = nullptr);

    const std::vector<IndexedWord>& words() const { return words_; }
    const IndexedWord& word(uint32_t id) const { return words_[id]; }
    LetterKey KeyOf(std::u32string_view text) const;
    // Every word spellable from the multiset `key` (its own letters or fewer), ordered by id.
    std::vector<uint32_t> Spellable(LetterKey key) const;
    // Ids of the words with exactly `length` letters.
    std::vector<uint32_t> WordsOfLength(size_t length) const;

private:
    std::vector<IndexedWord> words_;  // sorted by text, so ids are stable
    std::unordered_map<char32_t, uint8_t> letterNumbers_;
    std::unordered_map<LetterKey, std::vector<uint32_t>> byKey_;
    size_t minLength_;
};

}  // namespace content
