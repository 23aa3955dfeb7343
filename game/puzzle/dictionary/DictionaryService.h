#pragma once
// The meanings of words: a level's word list after it is passed, and one word's meaning panel.
#include <string>
#include <vector>

class DictionaryService {
public:
    virtual ~DictionaryService() = default;

    virtual void OpenLevelDictionary() = 0;
    // The word meaning panel for `word`; `emptyCells` are the word's letter indexes still empty
    // (none for the definition tutorial's free look-up).
    virtual void OpenMeaning(const std::string& word, const std::vector<int>& emptyCells) = 0;
};
