/*
 * Picks the alphabet for a language index; 0, 6 and anything outside 1 to 8 reach the default and
 * get the English letters.
 */
#include "game/minigames/CharacterStore.h"

std::u32string_view CharacterStore::ForLanguage(int language) {
    switch (language) {
        case 1:
            return German;
        case 2:
            return French;
        case 3:
            return Italy;
        case 4:
            return Spain;
        case 5:
            return Holland;
        case 7:
            return Portuguesa;
        case 8:
            return Polish;
        default:
            return English;
    }
}
