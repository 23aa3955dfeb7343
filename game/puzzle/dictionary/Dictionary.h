#pragma once
// The dictionary of meanings as the game provides it (English only): the offer of one word's
// meaning and the level's pager.
#include "game/puzzle/dictionary/DictionaryService.h"

class Dictionary : public DictionaryService {
public:
    void OpenLevelDictionary() override;
    void OpenMeaning(const std::string& word, const std::optional<std::vector<int>>& emptyCells) override;
};
