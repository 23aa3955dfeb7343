/*
 * Maps each code point by itself through ICU's simple case functions. The UTF-8 overloads convert
 * to UTF-32, map there and convert back.
 */
#include "engine/text/CaseMap.h"

#include <unicode/uchar.h>

#include "engine/text/Utf.h"

namespace engine {
namespace {

using CodePointMap = UChar32 (*)(UChar32);

std::u32string mapEach(std::u32string_view text, CodePointMap map) {
    std::u32string out(text);
    for (char32_t& c : out) c = static_cast<char32_t>(map(static_cast<UChar32>(c)));
    return out;
}

}  // namespace

std::u32string toUpperPerCodePoint(std::u32string_view text) {
    return mapEach(text, u_toupper);
}
std::u32string toLowerPerCodePoint(std::u32string_view text) {
    return mapEach(text, u_tolower);
}

// The byte count can still change: "ı" takes two bytes, its upper case "I" one.
std::string toUpperPerCodePoint(std::string_view utf8) {
    return utf32ToUtf8(toUpperPerCodePoint(utf8ToUtf32(utf8)));
}
std::string toLowerPerCodePoint(std::string_view utf8) {
    return utf32ToUtf8(toLowerPerCodePoint(utf8ToUtf32(utf8)));
}

}  // namespace engine
