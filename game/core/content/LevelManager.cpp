/*
 * Keeps the current level language and its providers in static state, and the count of completed
 * levels in the preferences. Providers are made on first request or replaced by SetLanguage.
 * AddLatestLevel is the step forward in play: it stores the new count, then moves the bonus words,
 * then raises the event. Its writes and those of SetLatestLevel pass through StoreLatestLevel,
 * which keeps the progress string in step with the count.
 */
#include "game/core/content/LevelManager.h"

#include "engine/core/Log.h"
#include "game/core/state/GameContext.h"
#include "game/core/state/LevelLanguage.h"
#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

namespace quelt::model {
namespace {
constexpr std::string_view kTag = "LevelManager";
}

void LevelManager::SetLanguage(int language) {
    if (!IsLanguageIndex(language)) {
        engine::Log::error(kTag, "no level language " + std::to_string(language) + "; English is used");
        language = 0;
    }
    lang_ = language;
    // Replaced even when the language is the same, so a call drops whatever the manager's
    // providers had loaded.
    levelProvider_ = std::make_shared<LevelProvider>(language);
    bonusWordProvider_ = std::make_shared<BonusWordProvider>(language);
}

std::shared_ptr<LevelProvider> LevelManager::GetLevelProvider() {
    if (!levelProvider_) levelProvider_ = std::make_shared<LevelProvider>(lang_);
    return levelProvider_;
}

std::shared_ptr<BonusWordProvider> LevelManager::GetBonusWordProvider() {
    if (!bonusWordProvider_) bonusWordProvider_ = std::make_shared<BonusWordProvider>(lang_);
    return bonusWordProvider_;
}

std::shared_ptr<WordMeaningProvider> LevelManager::GetWordMeaningProvider() {
    if (!wordMeaningProvider_) wordMeaningProvider_ = std::make_shared<WordMeaningProvider>();
    return wordMeaningProvider_;
}

std::string LevelManager::GetLatestLevelPrefKey(int language) {
    return PrefKeys::LatestLevel(language);
}

int LevelManager::GetLatestLevel(int language) {
    return GameContext::prefs().GetInt(GetLatestLevelPrefKey(language), 0);
}

bool LevelManager::AddLatestLevel(bool saveBonusWords) {
    int level = GetLatestLevel();
    // The count doubles as an index: with 100 levels, passing index 99 stores 100, and at 100
    // there is nothing left to pass. The total loads the levels if needed, and a failed load
    // counts as 0.
    if (level >= GetLevelProvider()->GetTotalLevelCount()) return false;
    StoreLatestLevel(lang_, level + 1);
    if (saveBonusWords) GetBonusWordProvider()->SaveAndClearLatestBonusWord();
    // Raised last and with the old index, so listeners that read the latest level already see
    // level + 1.
    levelPassed.raise(level);
    return true;
}

void LevelManager::StoreLatestLevel(int language, int value) {
    auto& prefs = GameContext::prefs();
    // The progress string belongs to the newest level: a new newest level must never inherit it.
    if (prefs.GetInt(GetLatestLevelPrefKey(language)) != value && IsLanguageIndex(language))
        prefs.DeleteKey(ShareClass::FinishWarr[size_t(language)]);
    // Storing 5 over 5 keeps the progress string. The index test guards only the array access; the
    // count is stored for any language number.
    prefs.SetInt(GetLatestLevelPrefKey(language), value);
}

void LevelManager::SetLatestLevel(int language, int value) {
    StoreLatestLevel(language, value);
}

// Stored counts and the listeners of levelPassed are left alone.
void LevelManager::Reset() {
    lang_ = 0;
    levelProvider_.reset();
    bonusWordProvider_.reset();
    wordMeaningProvider_.reset();
}

}  // namespace quelt::model
