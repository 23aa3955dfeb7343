#pragma once
// Builds the levels of one language: for each level a wheel (one word's letters, never the
// same multiset twice), a connected crossword of words the wheel spells, the remaining
// spellable words of the grid's lengths as bonus words, and on some levels a special word.
// Difficulty grows over the whole level list: wheel letters, words per grid and the rarest word
// allowed; from the daily draw's lowest index on, every other level meets the daily minimum of
// letters and words.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/core/content/LevelFileBean.h"
#include "tools/orvanta-content/CrosswordLayout.h"
#include "tools/orvanta-content/LanguageConfig.h"
#include "tools/orvanta-content/SeededRandom.h"
#include "tools/orvanta-content/WordIndex.h"

namespace content {

struct GeneratedLanguage {
    std::string code;
    quelt::model::LevelFileBean levels;
    std::vector<std::string> bonusLines;
    std::vector<std::string> specialLines;
    std::string error;  // set when the language could not be built
};

class LevelGenerator {
public:
    static constexpr int kMaxRows = 9;
    static constexpr int kMaxColumns = 9;
    static constexpr int kSpecialFrom = 6;  // a special word on every third level from here on
    static constexpr int kSpecialEvery = 3;

    struct Requirement {
        int letters;
        int minWords;
        int maxWords;
    };
    // What level `index` of `levelCount` asks for before any fall-back.
    static Requirement RequirementFor(const LanguageConfig& lang, int index, int levelCount);

    // The grid words of a level rank at most `maxRank` in the language's frequency list, but for
    // up to `rareWords` of them that may be any dictionary word. Without frequency data every
    // dictionary word is allowed.
    struct Rarity {
        uint32_t maxRank;
        int rareWords;
    };
    static Rarity RarityFor(const LanguageConfig& lang, int index, int levelCount);

    LevelGenerator(const LanguageConfig& lang, const WordIndex& words, uint64_t seed);
    GeneratedLanguage Generate(int levelCount);

private:
    struct Candidate {
        uint32_t word;
        int gridWords = -1;         // spellable grid-eligible words, once counted
        int bestLayout = -1;        // most words a layout placed, once tried
        uint64_t countedUnder = 0;  // the rarity both counts were taken under
    };
    struct Layout {
        std::vector<PlacedWord> words;
        int rows = 0;
        int columns = 0;
    };
    struct Built {
        quelt::model::LevelBean level;
        std::vector<std::string> bonus;
        std::vector<std::string> gridWords;
    };

    // The words a grid may take besides the wheel word: those within the rank limit, most
    // frequent first, and those beyond it, of which at most `rareLeft` may be placed.
    struct Choices {
        std::vector<uint32_t> common, rare;
        int rareLeft = 0;
    };

    std::vector<Requirement> Fallbacks(int index) const;
    bool TryBuild(int index, const Requirement& req, const Rarity& rarity, Built& out);
    bool TryCandidate(int index, Candidate& c, const Requirement& req, const Rarity& rarity, Built& out);
    // The fullest of a few seeded layouts of the wheel word and its choices.
    Layout LayOut(const std::u32string& wheel, const Choices& choices, const Requirement& req);
    void Fill(int index, const std::u32string& wheel, Layout layout, const std::vector<uint32_t>& spellable,
              Built& out);
    Choices GridChoices(const std::vector<uint32_t>& spellable, uint32_t wheel, const Rarity& rarity) const;
    // Whether the word may be the wheel word under `rarity`, and whether it then counts as rare.
    bool WheelAllowed(const IndexedWord& w, const Rarity& rarity) const;
    std::string ShuffledWheel(const std::u32string& word, const std::vector<std::string>& grid);

    const LanguageConfig& lang_;
    const WordIndex& words_;
    int levelCount_ = 0;
    int wantedWords_ = 0;  // what the current level should hold to keep its block level with the last
    SeededRandom random_;
    std::vector<std::vector<Candidate>> pools_;  // by letter count
    std::vector<size_t> firstFree_;
    std::unordered_set<LetterKey> usedKeys_;
};

}  // namespace content
