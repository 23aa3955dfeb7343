/*
 * Reads the language codes from kLanguages, with a range check before indexing. Only index 0 needs
 * serverCode, as the other rows hold the same code in both columns.
 */
#include "game/core/state/LevelLanguage.h"

namespace quelt::model {

std::string_view Extensions::GetLevelLanguageName(int language) {
    if (language < 1 || language >= kLanguageCount) return kLanguages[0].code;
    return kLanguages[language].code;
}

std::string_view Extensions::GetLevelLanguageNameForServer(int language) {
    if (language == 0) return kLanguages[0].serverCode;
    return GetLevelLanguageName(language);
}

}  // namespace quelt::model
