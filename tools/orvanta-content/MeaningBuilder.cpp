/*
 * Loads WordNet's index, data and exception files into memory and answers word lookups from them.
 * Loading parses each index into lists of offsets by lemma, while the data file stays raw text
 * whose byte positions those offsets name. A lookup lowercases the word, collects its base forms
 * for each part of speech, then follows their offsets to single data lines and cuts a short gloss
 * from each. Lookups only read the loaded parts, so their order does not matter.
 */
#include "tools/orvanta-content/MeaningBuilder.h"

#include <algorithm>
#include <sstream>

#include "engine/files/DataFolder.h"
#include "game/core/util/WordText.h"

namespace content {
namespace {

// `name` goes into the results and is compared with `part` in kDetachments, so both tables must
// spell it alike; `suffix` picks the files, as in index.adj and adj.exc.
struct PartFiles {
    const char* name;
    const char* suffix;
};
constexpr PartFiles kParts[] = {{"noun", "noun"}, {"verb", "verb"}, {"adjective", "adj"}, {"adverb", "adv"}};

// One rule cuts `ending` off a word and appends `replacement`: the noun rule "ches" to "ch" turns
// "churches" into "church".
struct Detachment {
    const char* part;
    const char* ending;
    const char* replacement;
};
// The suffix rules by which inflected forms reach their base form.
constexpr Detachment kDetachments[] = {
    {"noun", "s", ""},    {"noun", "ses", "s"}, {"noun", "xes", "x"}, {"noun", "zes", "z"}, {"noun", "ches", "ch"},
    {"noun", "shes", "sh"}, {"noun", "men", "man"}, {"noun", "ies", "y"}, {"verb", "s", ""}, {"verb", "ies", "y"},
    {"verb", "es", "e"},  {"verb", "es", ""},   {"verb", "ed", "e"},  {"verb", "ed", ""},  {"verb", "ing", "e"},
    {"verb", "ing", ""},  {"adjective", "er", ""}, {"adjective", "est", ""}, {"adjective", "er", "e"},
    {"adjective", "est", "e"},
};

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A last line without a newline is still passed on, and a closing newline adds no empty line after
// it.
template <class Fn>
void forEachLine(const std::string& text, Fn&& fn) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        fn(text.substr(start, end - start));
        start = end + 1;
    }
}

// "lemma pos synset_cnt p_cnt [pointers] sense_cnt tagsense_cnt offsets..."
void readIndexLine(const std::string& line, std::unordered_map<std::string, std::vector<size_t>>& offsets) {
    if (line.empty() || line[0] == ' ') return;  // licence header
    auto f = splitWords(line);
    if (f.size() < 4) return;
    size_t synsets = std::stoul(f[2]);
    // The offsets are the last `synsets` fields, so counting back from the end skips the pointer
    // symbols, whose number varies. Without this check the unsigned subtraction below would wrap
    // around.
    if (f.size() < synsets) return;
    auto& list = offsets[f[0]];
    for (size_t i = f.size() - synsets; i < f.size(); ++i) list.push_back(std::stoul(f[i]));
}

// The definition part of a gloss: examples in quotes after "; " are dropped.
std::string shortMeaning(std::string gloss) {
    // A gloss like `a small bed; "he slept in a cot"` is cut to `a small bed`. One that opens with
    // a quote gives an empty string, which Lookup skips.
    size_t quote = gloss.find("; \"");
    if (quote != std::string::npos) gloss.resize(quote);
    if (!gloss.empty() && gloss.front() == '"') return {};
    while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == ';')) gloss.pop_back();
    return gloss;
}
}  // namespace

std::optional<MeaningBuilder> MeaningBuilder::Load(const std::filesystem::path& dir, std::string* error) {
    MeaningBuilder b;
    for (const auto& pf : kParts) {
        Part part;
        part.name = pf.name;
        part.suffix = pf.suffix;
        auto index = engine::readFile(dir / ("index." + part.suffix));
        auto data = engine::readFile(dir / ("data." + part.suffix));
        if (!index || !data) {
            if (error) *error = "WordNet files missing in " + dir.string() + " (install wordnet-base)";
            return std::nullopt;
        }
        try {
            // std::stoul throws on a field that does not start with a number; the catch turns that
            // into an error return.
            forEachLine(*index, [&](const std::string& line) { readIndexLine(line, part.offsets); });
        } catch (const std::exception&) {
            if (error) *error = "malformed WordNet index." + part.suffix;
            return std::nullopt;
        }
        // The exception list is optional, unlike the index and data files. Its lines hold an
        // inflected form followed by one or more base forms.
        if (auto exc = engine::readFile(dir / (part.suffix + ".exc"))) {
            forEachLine(*exc, [&](const std::string& line) {
                auto f = splitWords(line);
                if (f.size() >= 2) part.exceptions[f[0]].assign(f.begin() + 1, f.end());
            });
        }
        part.data = std::move(*data);
        b.parts_.push_back(std::move(part));
    }
    return b;
}

// Tries the word itself, then its listed exceptions, then the suffix rules, and keeps a form only
// if this part's index has it. Lookup relies on that when it calls at(). For the noun "boxes", the
// "s" rule tries "boxe" and the "xes" rule tries "box".
std::vector<std::string> MeaningBuilder::BaseForms(const Part& part, const std::string& word) const {
    std::vector<std::string> out;
    auto add = [&](const std::string& base) {
        if (part.offsets.count(base) && std::find(out.begin(), out.end(), base) == out.end()) out.push_back(base);
    };
    add(word);
    if (auto it = part.exceptions.find(word); it != part.exceptions.end())
        for (const auto& base : it->second) add(base);
    for (const auto& d : kDetachments) {
        std::string_view ending = d.ending;
        // The word must be longer than the ending, so at least one letter stays in front: "men"
        // alone does not become "man" by rule.
        if (part.name != d.part || word.size() <= ending.size() || !word.ends_with(ending)) continue;
        add(word.substr(0, word.size() - ending.size()) + d.replacement);
    }
    return out;
}

std::string MeaningBuilder::Gloss(const Part& part, size_t offset) const {
    if (offset >= part.data.size()) return {};
    size_t end = part.data.find('\n', offset);
    // On a last line without a newline `end` is npos, and substr clamps the huge length to the end
    // of the data.
    std::string_view line = std::string_view(part.data).substr(offset, end - offset);
    size_t bar = line.find(" | ");
    return bar == std::string_view::npos ? std::string() : shortMeaning(std::string(line.substr(bar + 3)));
}

std::optional<quelt::model::WordMeaningBean> MeaningBuilder::Lookup(const std::string& word) const {
    quelt::model::WordMeaningBean bean;
    bean.Word = quelt::utils::WordText::ToLowerUtf8(word);
    for (const auto& part : parts_) {
        quelt::model::PartOfSpeechMeaningBean meanings{part.name, {}};
        for (const auto& base : BaseForms(part, bean.Word)) {
            for (size_t offset : part.offsets.at(base)) {
                std::string gloss = Gloss(part, offset);
                // Once the cap is reached the loops run on without adding, so the glosses of
                // earlier base forms win.
                if (gloss.empty() || meanings.MeaningList.size() >= kMeaningsPerPart) continue;
                if (std::find(meanings.MeaningList.begin(), meanings.MeaningList.end(), gloss) ==
                    meanings.MeaningList.end())
                    meanings.MeaningList.push_back(gloss);
            }
        }
        if (!meanings.MeaningList.empty()) bean.PartOfSpeechMeanings.push_back(std::move(meanings));
    }
    if (bean.PartOfSpeechMeanings.empty()) return std::nullopt;
    return bean;
}

}  // namespace content
