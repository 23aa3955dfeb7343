/*
 * Filters a language's raw words and finds those a set of letters can spell. Normalise turns
 * source entries into unique upper-case words; the constructor merges grid and bonus words,
 * numbers them in sorted order and files the ids under a letter key that anagrams share; Spellable
 * looks up the key of each sub-multiset of a wheel. KeyOf and forEachSubKey must pack letters in
 * the same ascending order, or lookups would miss.
 */
#include "tools/orvanta-content/WordIndex.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "game/core/util/WordText.h"

namespace content {
namespace {
using quelt::utils::WordText;
}  // namespace

LetterTable::LetterTable(const std::u32string& letters) {
    for (char32_t upper : letters) {
        char32_t lower = WordText::ToLower(upper);
        map_[upper] = {upper, lower != upper};
        // A lower-case form is added only if it converts back to the same capital, and emplace
        // leaves alone a letter that the language lists itself.
        if (lower != upper && WordText::ToUpper(lower) == upper) map_.emplace(lower, std::pair{upper, false});
    }
}

std::optional<std::u32string> LetterTable::Normalise(const std::u32string& w,
                                                     bool capitalisedAreNouns) const {
    std::u32string out(w.size(), U'\0');
    size_t capitals = 0;
    bool firstCapital = false;
    for (size_t i = 0; i < w.size(); ++i) {
        auto it = map_.find(w[i]);
        if (it == map_.end()) return std::nullopt;
        out[i] = it->second.first;
        if (it->second.second) {
            ++capitals;
            firstCapital = firstCapital || i == 0;
        }
    }
    // With the noun rule "Haus" becomes HAUS; without it the word is refused. "USA" and "hAus" are
    // refused in both cases.
    if (capitals > 0 && !(capitalisedAreNouns && capitals == 1 && firstCapital)) return std::nullopt;
    return out;
}

namespace {

struct U32Hash {
    size_t operator()(const std::u32string& s) const { return std::hash<std::u32string>()(s); }
};

void sortUnique(std::vector<std::u32string>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Calls fn with every distinct sub-multiset of the sorted letter numbers, as a key.
template <class Fn>
void forEachSubKey(const std::vector<uint8_t>& sorted, size_t minSize, Fn&& fn) {
    // Taking 0 to n copies of each group yields each combination once: A, A, B gives 3 x 2 = 6,
    // the empty one included, before minSize applies.
    std::vector<std::pair<uint8_t, int>> groups;
    for (uint8_t n : sorted) {
        if (!groups.empty() && groups.back().first == n)
            ++groups.back().second;
        else
            groups.push_back({n, 1});
    }
    std::vector<uint8_t> chosen;
    auto recurse = [&](auto&& self, size_t g) -> void {
        if (g == groups.size()) {
            if (chosen.size() < minSize) return;
            LetterKey key = 0;
            for (uint8_t n : chosen) key = (key << 8) | n;
            fn(key);
            return;
        }
        size_t before = chosen.size();
        self(self, g + 1);
        for (int k = 0; k < groups[g].second; ++k) {
            chosen.push_back(groups[g].first);
            self(self, g + 1);
        }
        // The whole recursion shares `chosen`, so it must be put back before returning to the
        // caller's level.
        chosen.resize(before);
    };
    recurse(recurse, 0);
}
}  // namespace

std::vector<std::u32string> WordIndex::Normalise(const LanguageConfig& lang,
                                                 const std::vector<SourceEntry>& raw,
                                                 const std::vector<SourceEntry>& excluded,
                                                 const WordLists* lists) {
    LetterTable letters(lang.letters);
    // An entry whose every written form is listed among names is a name.
    std::unordered_map<std::u32string, std::unordered_set<std::string>, U32Hash> names;
    for (const auto& e : excluded) names[e.word].insert(e.senses.begin(), e.senses.end());
    auto isName = [&](const SourceEntry& e) {
        if (e.isName) return true;
        // all_of is true for an empty list, so without this test an entry with no senses would
        // count as a name as soon as its word is listed.
        if (e.senses.empty()) return false;
        auto it = names.find(e.word);
        if (it == names.end()) return false;
        return std::all_of(e.senses.begin(), e.senses.end(),
                           [&](const std::string& s) { return it->second.count(s); });
    };
    std::vector<std::u32string> out;
    for (const auto& e : raw) {
        const auto& w = e.word;
        // Counted in code points; the upper limit keeps a word's key within seven bytes.
        if (w.size() < size_t(lang.minLength) || w.size() > kMaxWheelLetters) continue;
        auto upper = letters.Normalise(w, lang.capitalisedAreNouns);
        if (!upper || isName(e)) continue;
        if (lists && !lists->IsLevelWord(*upper)) continue;
        out.push_back(std::move(*upper));
    }
    sortUnique(out);
    return out;
}

WordIndex::WordIndex(const LanguageConfig& lang, std::vector<std::u32string> gridWords,
                     std::vector<std::u32string> bonusWords, const WordLists* lists)
    : minLength_(size_t(lang.minLength)) {
    // Numbers start at 1 because a zero byte would vanish at the top of a key and could end the
    // unpacking loop in Spellable early.
    for (size_t i = 0; i < lang.letters.size(); ++i) letterNumbers_.emplace(lang.letters[i], uint8_t(i + 1));
    sortUnique(gridWords);
    // Grid words join the bonus words, so one sorted list holds them all and the `grid` flag tells
    // them apart.
    bonusWords.insert(bonusWords.end(), gridWords.begin(), gridWords.end());
    sortUnique(bonusWords);
    words_.reserve(bonusWords.size());
    for (auto& w : bonusWords) {
        IndexedWord iw;
        iw.key = KeyOf(w);
        iw.grid = std::binary_search(gridWords.begin(), gridWords.end(), w);
        iw.rank = lists ? lists->RankOf(w) : kUnranked;
        iw.utf8 = WordText::ToUtf8(w);
        // Moved last, because the lines above still read the word.
        iw.text = std::move(w);
        words_.push_back(std::move(iw));
    }
    for (uint32_t id = 0; id < words_.size(); ++id) byKey_[words_[id].key].push_back(id);
}

LetterKey WordIndex::KeyOf(std::u32string_view text) const {
    std::vector<uint8_t> numbers;
    for (char32_t c : text) {
        auto it = letterNumbers_.find(c);
        numbers.push_back(it == letterNumbers_.end() ? 0 : it->second);
    }
    std::sort(numbers.begin(), numbers.end());
    // With A, B, C numbered 1 to 3, both CAB and ABC give 0x010203.
    LetterKey key = 0;
    for (uint8_t n : numbers) key = (key << 8) | n;
    return key;
}

std::vector<uint32_t> WordIndex::Spellable(LetterKey key) const {
    std::vector<uint8_t> sorted;
    for (LetterKey k = key; k; k >>= 8) sorted.push_back(uint8_t(k & 0xff));
    std::sort(sorted.begin(), sorted.end());
    std::vector<uint32_t> out;
    forEachSubKey(sorted, minLength_, [&](LetterKey sub) {
        if (auto it = byKey_.find(sub); it != byKey_.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
    });
    // Each word has one key and each sub-key is visited once, so no id repeats and sorting is
    // enough.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<uint32_t> WordIndex::WordsOfLength(size_t length) const {
    std::vector<uint32_t> out;
    for (uint32_t id = 0; id < words_.size(); ++id)
        if (words_[id].text.size() == length) out.push_back(id);
    return out;
}

}  // namespace content
