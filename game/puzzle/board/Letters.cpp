/*
 * Splits a word by way of UTF-32, so a letter of several bytes stays whole: "né" gives two
 * strings.
 */
#include "game/puzzle/board/Letters.h"

#include "engine/text/Utf.h"

namespace board {

std::vector<std::string> Letters(std::string_view word) {
    std::vector<std::string> out;
    for (char32_t c : engine::utf8ToUtf32(word)) out.push_back(engine::utf32ToUtf8(std::u32string_view(&c, 1)));
    return out;
}

size_t LetterCount(std::string_view word) { return engine::utf8Length(word); }

}  // namespace board
