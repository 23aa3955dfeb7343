/*
 * Builds a language's levels one after another: a wheel word, a crossword of words its letters can
 * spell, and the bonus words left over. Generate works out how hard a level should be and how rare
 * its words may be, then has TryBuild scan the pool of that wheel length, easing the requirement
 * step by step until a candidate works. TryCandidate sorts the spellable words, lays them out and
 * fills in the level. The random generator, the used keys and the pools are shared across levels,
 * so levels depend on the ones before them, and an extra random draw anywhere changes what
 * follows.
 */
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

// A requirement holds the wheel's letters, then the fewest and the most grid words. It applies
// from `fromIndex`, counted from zero, until the next stage begins.
struct Stage {
    int fromIndex;
    LevelGenerator::Requirement requirement;
};
// 3 letters and 2-3 words first, then longer wheels; from kFullWheelFrom on every wheel has
// all its letters and the grids fill up until the last level.
constexpr Stage kStages[] = {
    {0, {3, 2, 3}}, {5, {4, 3, 4}}, {15, {5, 4, 5}}, {40, {6, 5, 7}}, {100, {7, 6, 9}},
};
constexpr int kFullWheelFrom = 100;
constexpr int kFirstFullWords = 6;
constexpr int kLastFullWords = 10;
constexpr int kExtraWords = 3;  // a grid may hold this many more than it must

// The rank limit climbs from kFirstRank to kCommonRank over the first levels, then on to the
// language's rarest rank at the last level; from then on a few rarer words join each grid.
constexpr uint32_t kFirstRank = 3000;
constexpr uint32_t kCommonRank = 10000;
constexpr int kCommonFrom = 100;
constexpr int kMostRareWords = 3;
constexpr uint32_t kRankStep = 1000;
// Wheel words are drawn from the most frequent first: these rank bands, each in seeded order.
constexpr uint32_t kRankBands[] = {1000, 2500, 5000, 10000, 20000, 40000};

// Candidates looked at per requirement before falling back to an easier one.
constexpr int kScanLimit = 400;
// Layouts tried per wheel before the best of them is taken.
constexpr int kLayoutTries = 4;

// Every second level from daily.lowest on: a lowest index of 100 marks 100, 102, 104 and so on.
bool dailyGrade(const LanguageConfig& lang, int index) {
    return index >= lang.daily.lowest && (index - lang.daily.lowest) % 2 == 0;
}

// How far `index` is from `from` towards the last level, from 0 to 1.
double progress(int index, int from, int levelCount) {
    // Also avoids dividing by zero when the last level is not past `from`; anything past `from`
    // then counts as fully there.
    if (index <= from || levelCount - 1 <= from) return index <= from ? 0.0 : 1.0;
    return std::min(1.0, double(index - from) / double(levelCount - 1 - from));
}

// The limits are inclusive: rank 1000 is in band 0 and 1001 in band 1. Ranks above the last limit
// share one more band, so the answer runs from 0 to 6.
size_t rankBand(uint32_t rank) {
    size_t band = 0;
    while (band < std::size(kRankBands) && rank > kRankBands[band]) ++band;
    return band;
}

LevelGenerator::Requirement plainRequirement(int index, int levelCount) {
    LevelGenerator::Requirement req = kStages[0].requirement;
    // The last stage that matches wins, so kStages has to stay sorted by fromIndex.
    for (const auto& s : kStages)
        if (index >= s.fromIndex) req = s.requirement;
    if (index >= kFullWheelFrom) {
        // Halfway to the last level this gives 6 + int(0.5 * 4) = 8 words at least and 11 at most.
        // The 1e-9 keeps a product that lands just under a whole number from being cut to the one
        // below.
        double t = progress(index, kFullWheelFrom, levelCount);
        req.minWords = kFirstFullWords + int(t * (kLastFullWords - kFirstFullWords) + 1e-9);
        req.maxWords = req.minWords + kExtraWords;
    }
    return req;
}
}  // namespace

LevelGenerator::Requirement LevelGenerator::RequirementFor(const LanguageConfig& lang, int index,
                                                           int levelCount) {
    Requirement req = plainRequirement(index, levelCount);
    // Taking the larger values means the daily rule can raise a requirement but not lower it. It
    // also keeps maxWords at or above minWords, which LayOut relies on when it draws a target
    // between them.
    if (dailyGrade(lang, index)) {
        req.letters = std::max(req.letters, lang.daily.letters);
        req.minWords = std::max(req.minWords, lang.daily.words);
        req.maxWords = std::max(req.maxWords, lang.daily.words + 2);
    }
    return req;
}

LevelGenerator::Rarity LevelGenerator::RarityFor(const LanguageConfig& lang, int index, int levelCount) {
    // Without ranks there is nothing to limit, so the allowance of rare words is as large as the
    // number of cells.
    if (!lang.HasFrequency()) return {kUnranked, kMaxRows * kMaxColumns};
    // In steps, so the counts the generator keeps per candidate stay valid for many levels.
    if (index < kCommonFrom) {
        // Index 50 gives 3500, cut to 3000, thus a limit of 6000. No rare words are allowed in
        // this part.
        double t = double(index) / kCommonFrom;
        return {kFirstRank + uint32_t(t * (kCommonRank - kFirstRank)) / kRankStep * kRankStep, 0};
    }
    double t = progress(index, kCommonFrom, levelCount);
    uint32_t rarest = std::max(kCommonRank, lang.rarestRank);
    // Here the steps are 5000 wide. With a rarest rank of 40000, halfway gives 15000 extra, thus a
    // limit of 25000 and 1 + 1 = 2 rare words.
    uint32_t extra = uint32_t(t * (rarest - kCommonRank)) / (kRankStep * 5) * (kRankStep * 5);
    return {kCommonRank + extra, 1 + int(t * (kMostRareWords - 1) + 1e-9)};
}

// The language code is mixed into the seed, so languages built from one seed draw different
// sequences.
LevelGenerator::LevelGenerator(const LanguageConfig& lang, const WordIndex& words, uint64_t seed)
    : lang_(lang), words_(words), random_(SeededRandom::Mix(seed, lang.code)) {
    // Indexed by word length, which is why there is one more entry than the longest wheel has
    // letters. Lengths below lang.minLength keep an empty pool.
    pools_.resize(kMaxWheelLetters + 1);
    firstFree_.assign(kMaxWheelLetters + 1, 0);
    for (size_t length = size_t(lang.minLength); length <= kMaxWheelLetters; ++length) {
        // By rank band, then the other grid words, then (where allowed) the bonus sources' words.
        std::vector<std::vector<uint32_t>> groups(std::size(kRankBands) + 3);
        // The seven rank bands take the ranked words. An unranked word that is not a grid word is
        // left out unless the language allows grid words from the bonus sources.
        for (uint32_t id : words.WordsOfLength(length)) {
            const auto& w = words.word(id);
            if (w.rank != kUnranked)
                groups[rankBand(w.rank)].push_back(id);
            else if (w.grid)
                groups[groups.size() - 2].push_back(id);
            else if (lang.gridFromBonus)
                groups.back().push_back(id);
        }
        for (auto& group : groups) {
            // Shuffling within a group and then appending the groups in order varies the wheels
            // while frequent words still come first.
            random_.Shuffle(group);
            for (uint32_t id : group) pools_[length].push_back({id});
        }
    }
}

// Lists the requirements from wanted to easiest: the daily one if it applies, the plain one,
// longer wheels with the same word count, then fewer words down to two. From {5, 4, 5} that is {6,
// 4, 5} and on, then {5, 3, 5}, {6, 3, 5} and on. Wheels never get shorter than the plain
// requirement. It reads levelCount_, so Generate has to set that first.
std::vector<LevelGenerator::Requirement> LevelGenerator::Fallbacks(int index) const {
    Requirement first = RequirementFor(lang_, index, levelCount_);
    std::vector<Requirement> out{first};
    Requirement plain = first;
    if (dailyGrade(lang_, index)) {
        plain = plainRequirement(index, levelCount_);
        out.push_back(plain);
    }
    for (int letters = plain.letters + 1; letters <= int(kMaxWheelLetters); ++letters)
        out.push_back({letters, plain.minWords, plain.maxWords});
    for (int minWords = plain.minWords - 1; minWords >= 2; --minWords)
        for (int letters = plain.letters; letters <= int(kMaxWheelLetters); ++letters)
            out.push_back({letters, minWords, std::max(minWords, plain.maxWords)});
    return out;
}

// A wheel rarer than the limit is accepted only where rare words are allowed at all; GridChoices
// then charges it against that allowance.
bool LevelGenerator::WheelAllowed(const IndexedWord& w, const Rarity& rarity) const {
    if (w.rank <= rarity.maxRank) return true;
    return rarity.rareWords > 0 && (w.grid || lang_.gridFromBonus);
}

LevelGenerator::Choices LevelGenerator::GridChoices(const std::vector<uint32_t>& spellable, uint32_t wheel,
                                                    const Rarity& rarity) const {
    Choices out;
    // The wheel is always in the grid, so a rare one uses up one place: an allowance of 2 leaves 1
    // for the other words.
    out.rareLeft = rarity.rareWords - (words_.word(wheel).rank > rarity.maxRank ? 1 : 0);
    std::vector<uint32_t> others;
    for (uint32_t id : spellable) {
        if (id == wheel) continue;
        const auto& w = words_.word(id);
        if (w.rank <= rarity.maxRank)
            out.common.push_back(id);
        else if (w.grid)
            out.rare.push_back(id);
        else if (lang_.gridFromBonus && int(w.text.size()) >= lang_.gridFromBonusMinLength)
            others.push_back(id);
    }
    out.rare.insert(out.rare.end(), others.begin(), others.end());
    // With no places left the rare words are dropped here, so neither the count in TryCandidate
    // nor LayOut sees them.
    if (out.rareLeft <= 0) out.rare.clear();
    return out;
}

bool LevelGenerator::TryCandidate(int index, Candidate& c, const Requirement& req, const Rarity& rarity,
                                  Built& out) {
    const IndexedWord& wheel = words_.word(c.word);
    auto spellable = words_.Spellable(wheel.key);
    auto choices = GridChoices(spellable, c.word, rarity);
    // The most words this wheel could ever place, itself included: 5 common words, 4 rare ones and
    // 1 rare place give 5 + 1 + 1 = 7. It is kept in the candidate so that TryBuild can skip it
    // later without looking up its words again.
    c.gridWords =
        int(choices.common.size() + std::min(choices.rare.size(), size_t(std::max(choices.rareLeft, 0)))) + 1;
    // This cheap count comes before the layout, which is the costly part.
    if (c.gridWords < req.minWords) return false;
    auto layout = LayOut(wheel.text, choices, req);
    // Kept even when the layout is too small, so the same wheel is not laid out again for a
    // requirement it has missed.
    c.bestLayout = std::max(c.bestLayout, int(layout.words.size()));
    if (int(layout.words.size()) < req.minWords) return false;
    Fill(index, wheel.text, layout, spellable, out);
    return true;
}

LevelGenerator::Layout LevelGenerator::LayOut(const std::u32string& wheel, const Choices& choices,
                                              const Requirement& req) {
    int target = req.minWords + int(random_.Below(uint64_t(req.maxWords - req.minWords + 1)));
    // A block that lags behind the previous one asks for more words, but at most kExtraWords above
    // the maximum. With a maximum of 9, a wish for 11 is granted and a wish for 20 becomes 12.
    target = std::max(target, std::min(wantedWords_, req.maxWords + kExtraWords));
    Layout best;
    // Stops at the first layout that reaches the target; otherwise the best of the tries is
    // returned, even if it is below minWords. TryCandidate does that check.
    for (int attempt = 0; attempt < kLayoutTries && int(best.words.size()) < target; ++attempt) {
        // The most frequent band first, each band in seeded order, the rare words last.
        std::vector<std::vector<uint32_t>> bands(std::size(kRankBands) + 2);
        for (uint32_t id : choices.common) bands[rankBand(words_.word(id).rank)].push_back(id);
        // rankBand answers at most 6, so the last of the eight bands is free for the rare words.
        bands.back() = choices.rare;
        std::vector<uint32_t> head;
        for (auto& band : bands) {
            random_.Shuffle(band);
            head.insert(head.end(), band.begin(), band.end());
        }
        CrosswordLayout layout(kMaxRows, kMaxColumns);
        // If the wheel word itself cannot be placed there is nothing to build on, and the result
        // so far is returned, which is empty on the first try.
        if (!layout.Start(wheel)) return best;
        int placed = 1;
        int rareLeft = choices.rareLeft;
        // A second pass places words that only fit once others are in.
        for (int pass = 0; pass < 2 && placed < target; ++pass) {
            for (auto it = head.begin(); it != head.end() && placed < target;) {
                const auto& w = words_.word(*it);
                bool rare = std::find(choices.rare.begin(), choices.rare.end(), *it) != choices.rare.end();
                if (rare && rareLeft <= 0) {
                    ++it;
                    continue;
                }
                bool added = layout.Add(w.text, random_);
                placed += added;
                rareLeft -= added && rare;
                // A placed word leaves the list, so the second pass sees only the words that did
                // not fit, again with the frequent ones first.
                it = added ? head.erase(it) : it + 1;
            }
        }
        // More words win; with equal counts the smaller rectangle does, so 8 words on 7 by 8
        // replace 8 words on 8 by 8.
        int area = layout.Rows() * layout.Columns();
        if (placed > int(best.words.size()) ||
            (placed == int(best.words.size()) && area < best.rows * best.columns))
            best = {layout.Words(), layout.Rows(), layout.Columns()};
    }
    return best;
}

void LevelGenerator::Fill(int index, const std::u32string& wheel, Layout layout,
                          const std::vector<uint32_t>& spellable, Built& out) {
    // Puts the words in reading order, so the stored level does not show the order in which they
    // were placed.
    std::sort(layout.words.begin(), layout.words.end(), [](const PlacedWord& a, const PlacedWord& b) {
        return std::tie(a.row, a.column, a.vertical) < std::tie(b.row, b.column, b.vertical);
    });
    // Levels are numbered from one in the data, while `index` counts from zero.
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
        // Words of a length that the grid does not have are not offered as bonus, even if the
        // wheel can spell them.
        bool gridLength = std::find(lengths.begin(), lengths.end(), w.text.size()) != lengths.end();
        if (!inGrid && gridLength) bonus.push_back(id);
    }
    // Ties in length are settled by the text, so the order does not depend on how the index lists
    // the words.
    std::sort(bonus.begin(), bonus.end(), [&](uint32_t a, uint32_t b) {
        const auto& wa = words_.word(a);
        const auto& wb = words_.word(b);
        if (wa.text.size() != wb.text.size()) return wa.text.size() < wb.text.size();
        return wa.text < wb.text;
    });
    out.bonus.clear();
    for (uint32_t id : bonus) out.bonus.push_back(words_.word(id).utf8);
}

bool LevelGenerator::TryBuild(int index, const Requirement& req, const Rarity& rarity, Built& out) {
    // The letter count is used as an index and must not exceed kMaxWheelLetters. An empty pool
    // simply fails, and the caller moves on to the next requirement.
    auto& pool = pools_[size_t(req.letters)];
    // Used keys are never released, so the used stretch at the front of the pool can be passed for
    // good instead of being walked again for each level.
    size_t& first = firstFree_[size_t(req.letters)];
    while (first < pool.size() && usedKeys_.count(words_.word(pool[first].word).key)) ++first;
    int scanned = 0;
    for (size_t i = first; i < pool.size() && scanned < kScanLimit; ++i) {
        Candidate& c = pool[i];
        const IndexedWord& word = words_.word(c.word);
        LetterKey key = word.key;
        // Keys are marked as used, not words, so another word with the same key is passed over as
        // well.
        if (usedKeys_.count(key) || !WheelAllowed(word, rarity)) continue;
        // Packs the rank limit and the number of rare words into one value that tells under which
        // rarity the candidate's counts were made.
        uint64_t under = (uint64_t(rarity.maxRank) << 8) | uint64_t(rarity.rareWords & 0xff);
        // Both remembered counts depend on which words are allowed, so a change of rarity resets
        // them to -1, meaning not known yet.
        if (c.countedUnder != under) c = Candidate{c.word, -1, -1, under};
        // A wheel known to reach 5 words is skipped when 6 are needed but is looked at again when
        // 4 are enough.
        if (c.gridWords >= 0 && c.gridWords < req.minWords) continue;
        if (c.bestLayout >= 0 && c.bestLayout < req.minWords) continue;
        // Skipped candidates do not count towards the limit, so a pool with many used or hopeless
        // wheels is still searched deeply.
        ++scanned;
        if (TryCandidate(index, c, req, rarity, out)) {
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
        // Only the grid words are checked, so the wheel may still read as a bonus word. After 20
        // tries the last order is kept whatever it spells.
        if (std::find(grid.begin(), grid.end(), text) == grid.end()) break;
    }
    return text;
}

// Used keys, pool positions and the random generator are not reset, so a second call goes on with
// the wheels that are left.
GeneratedLanguage LevelGenerator::Generate(int levelCount) {
    GeneratedLanguage out;
    out.code = lang_.code;
    levelCount_ = levelCount;
    // Words per block of kBlock levels; each block aims at least at the one before it.
    constexpr int kBlock = 100;
    int previousBlock = 0, thisBlock = 0;
    for (int index = 0; index < levelCount; ++index) {
        // At indexes 100, 200 and so on the finished block's total becomes the mark for the next
        // one. The first block has no mark, so its wish stays at 0.
        if (index % kBlock == 0) {
            previousBlock = index >= kBlock ? thisBlock : 0;
            thisBlock = 0;
        }
        int remaining = kBlock - index % kBlock;
        // The words still missing, spread over the levels left and rounded up. With 900 in the
        // last block and 520 after 60 levels, 380 over 40 levels asks for (380 + 39) / 40 = 10
        // words.
        wantedWords_ = (std::max(0, previousBlock - thisBlock) + remaining - 1) / remaining;
        Built built;
        bool ok = false;
        // Every easier requirement is tried before the rarity limit is given up; a level built
        // past it fails the content tests, which name it.
        Rarity rarity = RarityFor(lang_, index, levelCount);
        for (const auto& r : {rarity, Rarity{kUnranked, kMaxRows * kMaxColumns}}) {
            for (const auto& req : Fallbacks(index)) {
                if (TryBuild(index, req, r, built)) {
                    ok = true;
                    break;
                }
            }
            if (ok) break;
        }
        // The levels built so far stay in the result, so a caller has to look at `error` to know
        // that it is incomplete. The index in the message counts from zero, unlike the labels.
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
            // Sorted letters are compared because the wheel is stored shuffled. This leaves out
            // the wheel word and any grid word that uses the same letters in another order.
            std::u32string wheelSorted = WordText::ToCodePoints(built.level.words);
            std::sort(wheelSorted.begin(), wheelSorted.end());
            for (const auto& w : built.gridWords) {
                auto s = WordText::ToCodePoints(w);
                std::sort(s.begin(), s.end());
                if (s != wheelSorted) choices.push_back(w);
            }
            // If only such words are in the grid, one of them is taken, so the draw below always
            // has something to choose from.
            if (choices.empty()) choices = built.gridWords;
            special = choices[size_t(random_.Below(choices.size()))];
        }
        // Both lines are written for each level, with or without a special word, so the line lists
        // stay in step with the levels.
        out.bonusLines.push_back(quelt::model::WordListFile::BonusLine(label, built.bonus));
        out.specialLines.push_back(quelt::model::WordListFile::SpecialLine(label, special));
        // The count has to be taken before the level is moved away in the last step.
        thisBlock += int(built.level.PuzzleItems.size());
        out.levels.LevelItems.push_back(std::move(built.level));
    }
    return out;
}

}  // namespace content
