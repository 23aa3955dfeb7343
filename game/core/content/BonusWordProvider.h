#pragma once
// The bonus words a player has found in one level language, at three scopes: the unfinished
// current level (a preference, so a half-played level resumes with them), today's daily puzzle
// (a preference of the daily challenge) and every completed level (a file in the data folder).
// Words are kept upper case, in the order found. Each set is read on first use; a key deleted
// behind the provider's back (a new day, a restore) reads as empty again, so stale words are
// never written back.
#include <filesystem>
#include <string>
#include <string_view>

#include "game/core/content/WordSet.h"

namespace quelt::model {

class BonusWordProvider {
public:
    static constexpr std::string_view kAllFoundSuffix = "_all_bonus_words_found";

    explicit BonusWordProvider(int lang) : lang_(lang) {}
    int lang() const { return lang_; }

    // The current level's key: "Ewkey", "GermanEwkey" ... "CzechEwkey", then code + "Ewkey".
    std::string GetLatestBonusKey() const;
    // The completed-level file, inside the data folder: "<folder>/_all_bonus_words_found" for
    // English, "<folder>/<code>_all_bonus_words_found" for the others.
    std::filesystem::path GetAllBonusSavePath() const;

    const WordSet& ReadBonusWordsFound();
    const WordSet& ReadLatestBonusWordsFound();
    const WordSet& ReadLatestDailyBonusWordsFound();

    // Ignore an empty word; store the whole set under its key at once.
    void AddBonusWord(std::string_view word);
    void AddDailyBonusWord(std::string_view word);

    // Moves the current level's words into the completed set, rewrites the file and deletes the
    // current-level key. False when the file could not be written (logged; the words stay in
    // memory and go out with the next successful write).
    bool SaveAndClearLatestBonusWord();
    void DeleteLatestBonusWord();
    void DeleteLatestDailyBonusWord();

private:
    struct KeyedSet {
        WordSet words;
        bool read = false;
    };
    const WordSet& ReadKeyed(KeyedSet& set, const std::string& key);
    void AddKeyed(KeyedSet& set, const std::string& key, std::string_view word);

    int lang_;
    WordSet bonusWordFound_;
    bool foundRead_ = false;
    KeyedSet bonusWordFoundInLatestLevel_;
    KeyedSet bonusWordFoundInDaily_;
};

}  // namespace quelt::model
