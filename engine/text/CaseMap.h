#pragma once
// Simple, culture-free case mapping, one code point to one code point: the length never changes
// ("ß" stays "ß", never "SS"), "i" becomes "I" in every language, caseless scripts stay as they are.
#include <string>
#include <string_view>

namespace engine {

std::u32string toUpperPerCodePoint(std::u32string_view text);
std::u32string toLowerPerCodePoint(std::u32string_view text);
// UTF-8 in and out; ill-formed bytes come out as U+FFFD.
std::string toUpperPerCodePoint(std::string_view utf8);
std::string toLowerPerCodePoint(std::string_view utf8);

}  // namespace engine
