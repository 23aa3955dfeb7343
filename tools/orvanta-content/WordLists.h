#pragma once
// The lists a language's words are judged by besides its dictionaries: how frequent each word is,
// which words are offensive, and which are abbreviations or names. The generator keeps blocked
// words, abbreviations and names out of every level; the word report and the content tests use
// the same lists to check what was built.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/orvanta-content/LanguageConfig.h"
#include "tools/orvanta-content/WordSource.h"

namespace content {

constexpr uint32_t kUnranked = UINT32_MAX;

// Offensive words: whole words, and stems whose every form is offensive ("NIGGER*").
class Blocklist {
public:
    // `upstream` words are blocked unless the project's file keeps them ("-word"); the file adds
    // its own words ("word") and stems ("word*"). Entries are upper-cased; `#` starts a comment.
    // Each whole word is blocked with every one of `endings` too (plurals, verb forms).
    static std::optional<Blocklist> Build(const std::vector<std::u32string>& upstream,
                                          std::string_view projectFile, std::string* error,
                                          const std::vector<std::u32string>& endings = {});

    bool Blocks(std::u32string_view upperWord) const;
    size_t size() const { return words_.size() + stems_.size(); }

private:
    std::unordered_set<std::u32string> words_;
    std::vector<std::u32string> stems_;
};

class WordLists {
public:
    // Reads the frequency, blocked, abbreviation and name sources of `lang`.
    static std::optional<WordLists> Load(const LanguageConfig& lang, std::string* error);
    // Every entry of `sources` in order, words longer than `maxLength` left out.
    static std::optional<std::vector<SourceEntry>> ReadSources(const std::vector<WordSourceConfig>& sources,
                                                               size_t maxLength, std::string* error);
    // The words of `sources` as `lang` writes level words (upper case, its letters only).
    static std::optional<std::vector<std::u32string>> ReadWords(const LanguageConfig& lang,
                                                                const std::vector<WordSourceConfig>& sources,
                                                                std::string* error);

    // 1 for the most frequent word; kUnranked when the frequency list does not hold it.
    uint32_t RankOf(const std::u32string& upperWord) const;
    bool IsBlocked(std::u32string_view upperWord) const { return blocked_.Blocks(upperWord); }
    bool IsAbbreviation(const std::u32string& upperWord) const;
    bool IsName(const std::u32string& upperWord) const { return names_.count(upperWord) > 0; }
    // Whether a dictionary word may be in a level at all: not blocked, no abbreviation, no name.
    bool IsLevelWord(const std::u32string& upperWord) const;
    // Where capitals mark nouns, a word that is also a name is one; elsewhere the dictionaries
    // keep names out by their capitals, and a word written small that is spelt like a name is
    // one only when it is not frequent as a word.
    bool IsExcludedName(const std::u32string& upperWord) const {
        return IsName(upperWord) && (capitalisedAreNouns_ || RankOf(upperWord) == kUnranked);
    }
    bool HasFrequency() const { return !ranks_.empty(); }

private:
    std::unordered_map<std::u32string, uint32_t> ranks_;
    Blocklist blocked_;
    std::unordered_set<std::u32string> abbreviations_, names_;
    std::u32string vowels_;
    bool capitalisedAreNouns_ = false;
};

}  // namespace content
