/*
 * Builds each mini game's best-score key from a fixed game name and the current language, so a
 * language change switches to other scores.
 */
#include "game/minigames/BestScoreKeys.h"

#include "game/core/state/PrefKeys.h"
#include "game/core/state/ShareClass.h"

std::string BestScoreKeys::LetterSwapBestScore() {
    return PrefKeys::BestScore("LetterSwap", ShareClass::languenow);
}

std::string BestScoreKeys::MoleAttackBestScore() {
    return PrefKeys::BestScore("MoleAttack", ShareClass::languenow);
}

std::string BestScoreKeys::SwipeBestScore() {
    return PrefKeys::BestScore("Swipe", ShareClass::languenow);
}

// Each variant has its own score; changing either name would orphan saved ones.
std::string BestScoreKeys::LigatureBestScore(bool isSynonyms) {
    return PrefKeys::BestScore(isSynonyms ? "Synonyms" : "Antonym", ShareClass::languenow);
}
