#pragma once
// Words as code points: a wheel letter is one code point (Thai marks are letters of their own).
// Upper-casing is per code point and culture-free, so "ß" stays "ß" and "i" never becomes "İ".
#include <string>
#include <string_view>

namespace quelt::utils {

class WordText {
public:
    // Invalid UTF-8 bytes become U+FFFD.
    static std::u32string ToCodePoints(std::string_view utf8);
    static std::string ToUtf8(std::u32string_view text);
    static char32_t ToUpper(char32_t c);
    static std::u32string ToUpper(std::u32string_view text);
    static std::string ToUpperUtf8(std::string_view utf8);
    static char32_t ToLower(char32_t c);
    static std::string ToLowerUtf8(std::string_view utf8);
};

}  // namespace quelt::utils
