#pragma once
// The best-score preference keys of the current language: plain for English, with the
// language's name for the others; the linking game's always carry the name.
#include <string>

class BestScoreKeys {
public:
    static std::string LetterSwapBestScore();
    static std::string MoleAttackBestScore();
    static std::string SwipeBestScore();
    // Synonyms or antonyms by the linking game's variant.
    static std::string LigatureBestScore(bool isSynonyms);
};
