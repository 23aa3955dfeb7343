#pragma once
// The meanings of words: a level's word list after it is passed, and one word's meaning panel.
#include <optional>
#include <string>
#include <vector>

class DictionaryService {
public:
    virtual ~DictionaryService() = default;

    virtual void OpenLevelDictionary() = 0;
    // The meaning of `word`, offered for coins unless unlocked before. `emptyCells` are the word's
    // letter indexes still empty on the grid (an empty list when every letter shows); no list at
    // all (`{}`) is the definition tutorial's look-up, which is free.
    virtual void OpenMeaning(const std::string& word, const std::optional<std::vector<int>>& emptyCells) = 0;
};
