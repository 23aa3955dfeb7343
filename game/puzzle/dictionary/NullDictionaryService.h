/*
 * Stands in for the dictionary service by passing each request's name to NullService::Called and
 * ignoring the word and its cells.
 */
#pragma once
// The dictionary until it is built: no meaning opens.
#include "game/core/util/NullService.h"
#include "game/puzzle/dictionary/DictionaryService.h"

class NullDictionaryService : public DictionaryService, public NullService {
public:
    NullDictionaryService() : NullService("Dictionary") {}
    void OpenLevelDictionary() override { Called("OpenLevelDictionary"); }
    void OpenMeaning(const std::string&, const std::optional<std::vector<int>>&) override {
        Called("OpenMeaning");
    }
};
