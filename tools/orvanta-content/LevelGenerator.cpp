#include "tools/orvanta-content/LevelGenerator.h"

#include <algorithm>
#include <tuple>

#include "game/core/content/WordListFile.h"
#include "game/core/util/WordText.h"
#include "tools/orvanta-content/CrosswordLayout.h"

namespace content {
namespace {
using quelt::model::LevelBean;
using quelt::model::LevelPuzzleBean;
using quelt::utils::WordText;

struct Stage {
    int fromIndex;
    LevelGenerator::Requirement requirement;
};
// 3 letters and 2-3 words first, then longer wheels and fuller grids.
constexpr Stage kStages[] = {
    {0, {3, 2, 3}}, {5, {4, 3, 4}}, {15, {5, 4, 5}}, {40, {6, 5, 7}}, {100, {7, 6, 9}}, {200, {7, 7, 12}},
};
// Candidates looked at per requirement before falling back to an easier one.
constexpr int kScanLimit = 400;
constexpr int kLayoutTries = 4;

bool dailyGrade(const LanguageConfig& lang, int index) {
    return index >= lang.daily.lowest && (index - lang.daily.lowest) % 2 == 0;
}
}  // namespace

LevelGenerator::Requirement LevelGenerator::RequirementFor(const LanguageConfig& lang, int index) {
    Requirement req = kStages[0].requirement;
    for (const auto& s : kStages)
        if (index >= s.fromIndex) req = s.requirement;
    if (dailyGrade(lang, index)) {
        req.letters = std::max(req.letters, lang.daily.letters);
        req.minWords = std::max(req.minWords, lang.daily.words);
        req.maxWords = std::max(req.maxWords, lang.daily.words + 2);
    }
    return req;
}

LevelGenerator::LevelGenerator(const LanguageConfig& lang, const WordIndex& words, uint64_t seed)
    : lang_(lang), words_(words), random_(SeededRandom::Mix(seed, lang.code)) {
    pools_.resize(kMaxWheelLetters + 1);
    firstFree_.assign(kMaxWheelLetters + 1, 0);
    for (size_t length = size_t(lang.minLength); length <= kMaxWheelLetters; ++length) {
        std::vector<uint32_t> preferred, others;
        for (uint32_t id : words.WordsOfLength(length)) {
            if (words.word(id).grid) preferred.push_back(id);
            else if (lang.gridFromBonus) others.push_back(id);
        }
        random_.Shuffle(preferred);
        random_.Shuffle(others);
        for (auto* list : {&preferred, &others})
            for (uint32_t id : *list) pools_[length].push_back({id});
    }
}

std::vector<LevelGenerator::Requirement> LevelGenerator::Fallbacks(int index) const {
    Requirement first = RequirementFor(lang_, index);
    std::vector<Requirement> out{first};
    Requirement plain = first;
    if (dailyGrade(lang_, index)) {
        for (const auto& s : kStages)
            if (index >= s.fromIndex) plain = s.requirement;
        out.push_back(plain);
    }
    for (int letters = plain.letters + 1; letters <= int(kMaxWheelLetters); ++letters)
        out.push_back({letters, plain.minWords, plain.maxWords});
    for (int minWords = plain.minWords - 1; minWords >= 2; --minWords)
        for (int letters = plain.letters; letters <= int(kMaxWheelLetters); ++letters)
            out.push_back({letters, minWords, std::max(minWords, plain.maxWords)});
    return out;
}

std::vector<uint32_t> LevelGenerator::GridChoices(const std::vector<uint32_t>& spellable, uint32_t wheel) const {
    std::vector<uint32_t> preferred, others;
    for (uint32_t id : spellable) {
        if (id == wheel) continue;
        const auto& w = words_.word(id);
        if (w.grid) preferred.push_back(id);
        else if (lang_.gridFromBonus && int(w.text.size()) >= lang_.gridFromBonusMinLength) others.push_back(id);
    }
    preferred.insert(preferred.end(), others.begin(), others.end());
    return preferred;
}

bool LevelGenerator::TryCandidate(int index, Candidate& c, const Requirement& req, Built& out) {
    const IndexedWord& wheel = words_.word(c.word);
    auto spellable = words_.Spellable(wheel.key);
    auto choices = GridChoices(spellable, c.word);
    c.gridWords = int(choices.size()) + 1;
    if (c.gridWords < req.minWords) return false;
    auto layout = LayOut(wheel.text, choices, req);
    c.bestLayout = std::max(c.bestLayout, int(layout.words.size()));
    if (int(layout.words.size()) < req.minWords) return false;
    Fill(index, wheel.text, layout, spellable, out);
    return true;
}

LevelGenerator::Layout LevelGenerator::LayOut(const std::u32string& wheel, const std::vector<uint32_t>& choices,
                                              const Requirement& req) {
    // Common words first, each group in seeded order.
    size_t preferred = size_t(std::count_if(choices.begin(), choices.end(),
                                            [&](uint32_t id) { return words_.word(id).grid; }));
    int target = req.minWords + int(random_.Below(uint64_t(req.maxWords - req.minWords + 1)));
    Layout best;
    for (int attempt = 0; attempt < kLayoutTries && int(best.words.size()) < target; ++attempt) {
        std::vector<uint32_t> head(choices.begin(), choices.begin() + long(preferred));
        std::vector<uint32_t> tail(choices.begin() + long(preferred), choices.end());
        random_.Shuffle(head);
        random_.Shuffle(tail);
        head.insert(head.end(), tail.begin(), tail.end());
        CrosswordLayout layout(kMaxRows, kMaxColumns);
        if (!layout.Start(wheel)) return best;
        int placed = 1;
        // A second pass places words that only fit once others are in.
        for (int pass = 0; pass < 2 && placed < target; ++pass) {
            for (auto it = head.begin(); it != head.end() && placed < target;) {
                bool added = layout.Add(words_.word(*it).text, random_);
                placed += added;
                it = added ? head.erase(it) : it + 1;
            }
        }
        int area = layout.Rows() * layout.Columns();
        if (placed > int(best.words.size()) || (placed == int(best.words.size()) && area < best.rows * best.columns))
            best = {layout.Words(), layout.Rows(), layout.Columns()};
    }
    return best;
}

void LevelGenerator::Fill(int index, const std::u32string& wheel, Layout layout,
                          const std::vector<uint32_t>& spellable, Built& out) {
    std::sort(layout.words.begin(), layout.words.end(), [](const PlacedWord& a, const PlacedWord& b) {
        return std::tie(a.row, a.column, a.vertical) < std::tie(b.row, b.column, b.vertical);
    });
    out.level = LevelBean{layout.rows, layout.columns, index + 1, {}, {}};
    out.gridWords.clear();
    std::vector<size_t> lengths;
    for (const auto& w : layout.words) {
        std::string text = WordText::ToUtf8(w.text);
        out.level.PuzzleItems.push_back({w.row, w.column, w.vertical ? LevelPuzzleBean::kVertical : 0, text});
        out.gridWords.push_back(text);
        lengths.push_back(w.text.size());
    }
    out.level.words = ShuffledWheel(wheel, out.gridWords);

    // Every other spellable word of a grid word's length, shorter first.
    std::vector<uint32_t> bonus;
    for (uint32_t id : spellable) {
        const auto& w = words_.word(id);
        bool inGrid = std::find(out.gridWords.begin(), out.gridWords.end(), w.utf8) != out.gridWords.end();
        bool gridLength = std::find(lengths.begin(), lengths.end(), w.text.size()) != lengths.end();
        if (!inGrid && gridLength) bonus.push_back(id);
    }
    std::sort(bonus.begin(), bonus.end(), [&](uint32_t a, uint32_t b) {
        const auto& wa = words_.word(a);
        const auto& wb = words_.word(b);
        if (wa.text.size() != wb.text.size()) return wa.text.size() < wb.text.size();
        return wa.text < wb.text;
    });
    out.bonus.clear();
    for (uint32_t id : bonus) out.bonus.push_back(words_.word(id).utf8);
}

bool LevelGenerator::TryBuild(int index, const Requirement& req, Built& out) {
    auto& pool = pools_[size_t(req.letters)];
    size_t& first = firstFree_[size_t(req.letters)];
    while (first < pool.size() && usedKeys_.count(words_.word(pool[first].word).key)) ++first;
    int scanned = 0;
    for (size_t i = first; i < pool.size() && scanned < kScanLimit; ++i) {
        Candidate& c = pool[i];
        LetterKey key = words_.word(c.word).key;
        if (usedKeys_.count(key)) continue;
        if (c.gridWords >= 0 && c.gridWords < req.minWords) continue;
        if (c.bestLayout >= 0 && c.bestLayout < req.minWords) continue;
        ++scanned;
        if (TryCandidate(index, c, req, out)) {
            usedKeys_.insert(key);
            return true;
        }
    }
    return false;
}

std::string LevelGenerator::ShuffledWheel(const std::u32string& word, const std::vector<std::string>& grid) {
    std::u32string letters = word;
    std::string text;
    // A wheel that already reads as one of the answers gives it away; shuffle until it does not.
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::vector<char32_t> v(letters.begin(), letters.end());
        random_.Shuffle(v);
        text = WordText::ToUtf8(std::u32string(v.begin(), v.end()));
        if (std::find(grid.begin(), grid.end(), text) == grid.end()) break;
    }
    return text;
}

GeneratedLanguage LevelGenerator::Generate(int levelCount) {
    GeneratedLanguage out;
    out.code = lang_.code;
    for (int index = 0; index < levelCount; ++index) {
        Built built;
        bool ok = false;
        for (const auto& req : Fallbacks(index)) {
            if (TryBuild(index, req, built)) {
                ok = true;
                break;
            }
        }
        if (!ok) {
            out.error = "language " + lang_.code + ": no wheel left for level " + std::to_string(index) +
                        " (the word source is too small)";
            return out;
        }
        std::string label = std::to_string(index + 1);
        std::optional<std::string> special;
        if (index >= kSpecialFrom && index % kSpecialEvery == 0) {
            // Any grid word but the wheel's own when there is another.
            std::vector<std::string> choices;
            std::u32string wheelSorted = WordText::ToCodePoints(built.level.words);
            std::sort(wheelSorted.begin(), wheelSorted.end());
            for (const auto& w : built.gridWords) {
                auto s = WordText::ToCodePoints(w);
                std::sort(s.begin(), s.end());
                if (s != wheelSorted) choices.push_back(w);
            }
            if (choices.empty()) choices = built.gridWords;
            special = choices[size_t(random_.Below(choices.size()))];
        }
        out.bonusLines.push_back(quelt::model::WordListFile::BonusLine(label, built.bonus));
        out.specialLines.push_back(quelt::model::WordListFile::SpecialLine(label, special));
        out.levels.LevelItems.push_back(std::move(built.level));
    }
    return out;
}

}  // namespace content
