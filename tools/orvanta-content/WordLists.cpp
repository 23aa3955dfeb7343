/*
 * Loads what decides whether a word may be used and how common it is. Load ranks the frequency
 * entries, builds the blocklist from upstream words and the project file, and fills the
 * abbreviation and name sets; WordIndex then asks IsLevelWord and RankOf about its words. Blocked
 * words, abbreviations and names are stored in upper case and queries are compared as given, so
 * callers must pass upper-case words.
 */
#include "tools/orvanta-content/WordLists.h"

#include <algorithm>

#include "engine/files/DataFolder.h"
#include "game/core/util/WordText.h"
#include "tools/orvanta-content/WordIndex.h"
#include "tools/orvanta-content/WordSource.h"

namespace content {
namespace {
using quelt::utils::WordText;

// Frequency lists rank by position, so no entry may be dropped for its length while reading.
constexpr size_t kAnyLength = 1000;

// Also drops the carriage return of CRLF line ends, and upper-cases so that entries compare equal
// to the stored words.
std::u32string trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return WordText::ToUpper(WordText::ToCodePoints(line));
}
}  // namespace

std::optional<std::vector<SourceEntry>> WordLists::ReadSources(const std::vector<WordSourceConfig>& sources,
                                                               size_t maxLength, std::string* error) {
    std::vector<SourceEntry> out;
    for (const auto& source : sources) {
        auto entries = WordSource::Read(source, maxLength, error);
        if (!entries) return std::nullopt;
        // Order is kept and repeats stay, since Load takes ranks from the position across all
        // sources.
        out.insert(out.end(), std::make_move_iterator(entries->begin()),
                   std::make_move_iterator(entries->end()));
    }
    return out;
}

std::optional<Blocklist> Blocklist::Build(const std::vector<std::u32string>& upstream,
                                          std::string_view projectFile, std::string* error,
                                          const std::vector<std::u32string>& endings) {
    Blocklist out;
    for (const auto& w : upstream) out.words_.insert(WordText::ToUpper(w));
    size_t start = 0;
    int lineNumber = 0;
    while (start < projectFile.size()) {
        size_t end = projectFile.find('\n', start);
        if (end == std::string_view::npos) end = projectFile.size();
        std::string_view line = projectFile.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so the number in an error matches the file.
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::u32string entry = trimmed(line);
        if (entry.empty()) continue;
        if (entry.front() == U'-') {
            entry.erase(0, 1);
            // Lines apply in order after the upstream words, so a removal acts on what the set
            // holds by then; one that finds nothing is an error.
            if (!out.words_.erase(entry)) {
                *error = "blocklist line " + std::to_string(lineNumber) + ": " + WordText::ToUtf8(entry) +
                         " is not in the upstream list";
                return std::nullopt;
            }
        } else if (entry.back() == U'*') {
            entry.pop_back();
            // An empty stem would be a prefix of every word and block them all.
            if (entry.empty()) {
                *error = "blocklist line " + std::to_string(lineNumber) + ": a stem needs letters before '*'";
                return std::nullopt;
            }
            out.stems_.push_back(std::move(entry));
        } else {
            out.words_.insert(std::move(entry));
        }
    }
    std::sort(out.stems_.begin(), out.stems_.end());
    // Collected apart so that the set does not change while it is walked and endings do not stack:
    // with the ending S, ABC adds ABCS but not ABCSS. As removals are already done, a removed word
    // adds no forms.
    std::vector<std::u32string> forms;
    for (const auto& word : out.words_)
        for (const auto& ending : endings) forms.push_back(word + WordText::ToUpper(ending));
    out.words_.insert(forms.begin(), forms.end());
    return out;
}

bool Blocklist::Blocks(std::u32string_view upperWord) const {
    if (words_.count(std::u32string(upperWord))) return true;
    // The stems are sorted, so the only candidates sort at or before the word.
    auto it = std::upper_bound(stems_.begin(), stems_.end(), upperWord,
                               [](std::u32string_view w, const std::u32string& s) { return w < s; });
    // The nearest stem need not be the match: for ABZ with stems AB, ABX and B the walk starts at
    // ABX and goes on to AB. It can end at a different first letter, as no earlier stem can then
    // be a prefix.
    while (it != stems_.begin()) {
        --it;
        if (upperWord.starts_with(*it)) return true;
        if ((*it)[0] != (upperWord.empty() ? U'\0' : upperWord[0])) break;
    }
    return false;
}

std::optional<WordLists> WordLists::Load(const LanguageConfig& lang, std::string* error) {
    WordLists out;
    LetterTable letters(lang.letters);
    auto frequency = ReadSources(lang.frequency, kAnyLength, error);
    if (!frequency) return std::nullopt;
    uint32_t rank = 0;
    for (const auto& e : *frequency) {
        // Refused entries use up a rank too: if the second is refused, the third still gets 3. A
        // repeated word keeps its first, lowest rank because emplace does not overwrite.
        ++rank;
        // In a language whose capitals mark names, a capitalised entry is a name, not a word.
        if (auto upper = letters.Normalise(e.word, lang.capitalisedAreNouns))
            out.ranks_.emplace(*upper, rank);
    }
    auto upstream = ReadSources(lang.blocked, kAnyLength, error);
    if (!upstream) return std::nullopt;
    std::vector<std::u32string> upstreamWords;
    for (const auto& e : *upstream) upstreamWords.push_back(e.word);
    // Without a blocklist file this stays empty, and only the upstream words and their forms with
    // endings are blocked.
    std::string projectFile;
    if (!lang.blocklistFile.empty()) {
        auto text = engine::readFile(lang.blocklistFile);
        if (!text) {
            *error = "cannot read " + lang.blocklistFile.string();
            return std::nullopt;
        }
        projectFile = std::move(*text);
    }
    auto blocked = Blocklist::Build(upstreamWords, projectFile, error, lang.blockedEndings);
    if (!blocked) {
        *error = lang.blocklistFile.string() + ": " + *error;
        return std::nullopt;
    }
    out.blocked_ = std::move(*blocked);
    for (auto [sources, set] :
         {std::pair{&lang.abbreviations, &out.abbreviations_}, {&lang.names, &out.names_}}) {
        // WordIndex::Normalise turns away longer words anyway. The entries are upper-cased
        // directly because LetterTable would refuse an all-capital one such as "USA".
        auto entries = ReadSources(*sources, kMaxWheelLetters, error);
        if (!entries) return std::nullopt;
        for (const auto& e : *entries) set->insert(WordText::ToUpper(e.word));
    }
    out.vowels_ = lang.vowels;
    out.capitalisedAreNouns_ = lang.capitalisedAreNouns;
    return out;
}

std::optional<std::vector<std::u32string>> WordLists::ReadWords(const LanguageConfig& lang,
                                                                const std::vector<WordSourceConfig>& sources,
                                                                std::string* error) {
    auto entries = ReadSources(sources, kMaxWheelLetters, error);
    if (!entries) return std::nullopt;
    LetterTable letters(lang.letters);
    std::vector<std::u32string> out;
    // Entries that break the letter rules are skipped without an error; the result is neither
    // sorted nor checked against the blocklist.
    for (const auto& e : *entries)
        if (auto upper = letters.Normalise(e.word, lang.capitalisedAreNouns))
            out.push_back(std::move(*upper));
    return out;
}

uint32_t WordLists::RankOf(const std::u32string& upperWord) const {
    auto it = ranks_.find(upperWord);
    return it == ranks_.end() ? kUnranked : it->second;
}

bool WordLists::IsAbbreviation(const std::u32string& upperWord) const {
    if (abbreviations_.count(upperWord)) return true;
    // With the vowels AEIOU, TV counts as an abbreviation and TEA does not. An empty vowel list
    // must switch the test off, as the search would find nothing and every word would count.
    return !vowels_.empty() && upperWord.find_first_of(vowels_) == std::u32string::npos;
}

bool WordLists::IsLevelWord(const std::u32string& upperWord) const {
    return !IsBlocked(upperWord) && !IsAbbreviation(upperWord) && !IsExcludedName(upperWord);
}

}  // namespace content
