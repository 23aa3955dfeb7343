#pragma once
// The current level language with its level and bonus-word providers, the word meanings (one
// for every language) and the count of completed levels per language, which is also the index
// of the next level to play. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/core/content/BonusWordProvider.h"
#include "game/core/content/LevelProvider.h"
#include "game/core/content/WordMeaningProvider.h"

namespace quelt::model {

class LevelManager {
public:
    static int lang() { return lang_; }
    // New, unloaded level and bonus-word providers for the language; the meanings stay.
    static void SetLanguage(int language);

    // Created for `lang` on first use. Shared, so a holder keeps a provider alive across a
    // language change.
    static std::shared_ptr<LevelProvider> GetLevelProvider();
    static std::shared_ptr<BonusWordProvider> GetBonusWordProvider();
    static std::shared_ptr<WordMeaningProvider> GetWordMeaningProvider();

    static std::string GetLatestLevelPrefKey(int language);
    static int GetLatestLevel() { return GetLatestLevel(lang_); }
    static int GetLatestLevel(int language);
    // Marks the next level of the current language completed; false (nothing changed) when the
    // last level is already done. With the flag, the level's bonus words move to the completed
    // set; a failure to save them is logged and the bookkeeping still completes.
    static bool AddLatestLevel(bool saveBonusWords);
    static void SetLatestLevel(int value) { SetLatestLevel(lang_, value); }
    static void SetLatestLevel(int language, int value);

    // Raised by AddLatestLevel with the level just passed (analytics, strategies, attribution
    // and the board listen).
    static inline engine::Event<int> levelPassed;

    // Forgets every provider and goes back to English (a new engine, a test).
    static void Reset();

private:
    // Also deletes the language's progress string when the value changes.
    static void StoreLatestLevel(int language, int value);

    static inline int lang_ = 0;
    static inline std::shared_ptr<LevelProvider> levelProvider_;
    static inline std::shared_ptr<BonusWordProvider> bonusWordProvider_;
    static inline std::shared_ptr<WordMeaningProvider> wordMeaningProvider_;
};

}  // namespace quelt::model
