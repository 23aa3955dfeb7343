/*
 * Lets both dictionary requests through when the current language index is 0; otherwise it logs a
 * line and does nothing. The word and its empty cells are passed on unchanged to the window that
 * opens.
 */
#include "game/puzzle/dictionary/Dictionary.h"

#include "engine/core/Log.h"
#include "game/core/state/ShareClass.h"
#include "game/puzzle/dictionary/DictionaryBuy.h"
#include "game/puzzle/dictionary/LevelDictionary.h"

namespace {
constexpr std::string_view kTag = "Dictionary";

bool english() {
    if (ShareClass::languenow == 0) return true;
    engine::Log::info(kTag, "meanings are in English only; nothing opens");
    return false;
}
}  // namespace

void Dictionary::OpenLevelDictionary() {
    if (english()) LevelDictionary::Open();
}

void Dictionary::OpenMeaning(const std::string& word, const std::optional<std::vector<int>>& emptyCells) {
    if (english()) DictionaryBuy::Open(word, emptyCells);
}
