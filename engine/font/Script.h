#pragma once
// Which writing system a character belongs to, as far as choosing a font goes.
#include <cstddef>
#include <string_view>

namespace engine {

enum class Script {
    Common,     // spaces, digits, punctuation, symbols: drawn with the font around them
    Inherited,  // combining marks and joiners: always stay with the character before
    Latin,
    Cyrillic,
    Thai,
    Japanese,   // kana, kanji and CJK punctuation
};

Script scriptOf(char32_t codePoint);
// The ISO 15924 tag the text shaper expects.
const char* shapingTag(Script script);

// Decodes the code point at `offset` and moves past it; malformed bytes give U+FFFD, one byte each.
char32_t nextCodePoint(std::string_view utf8, size_t& offset);

}  // namespace engine
