/*
 * Converts text between UTF-8, UTF-16 and UTF-32 by way of code points: a decoding loop walks the
 * input and hands each code point to a lambda, which stores, counts or re-encodes it. The ICU
 * macros advance the index themselves and yield U+FFFD for ill-formed input, so the loops end on
 * any bytes and empty text gives an empty result. UTF-32 input skips the decoders, and its values
 * are checked as they are encoded.
 */
#include "engine/text/Utf.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine {
namespace {

template <class Visit>
void forEachUtf8CodePoint(std::string_view utf8, Visit visit) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const std::size_t length = utf8.size();
    std::size_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT_OR_FFFD(s, i, length, c);
        visit(static_cast<char32_t>(c));
    }
}

template <class Visit>
void forEachUtf16CodePoint(std::u16string_view utf16, Visit visit) {
    const char16_t* s = utf16.data();
    const std::size_t length = utf16.size();
    std::size_t i = 0;
    while (i < length) {
        UChar32 c;
        U16_NEXT_OR_FFFD(s, i, length, c);
        visit(static_cast<char32_t>(c));
    }
}

// The unsafe append macros check nothing, so surrogates (such as 0xD800) and values past 0x10FFFF
// must be replaced before encoding.
char32_t scalarOrReplacement(char32_t c) {
    return c <= 0x10FFFF && !U_IS_SURROGATE(c) ? c : kReplacementChar;
}

void appendUtf8(std::string& out, char32_t c) {
    std::uint8_t buffer[U8_MAX_LENGTH];
    std::size_t n = 0;
    U8_APPEND_UNSAFE(buffer, n, scalarOrReplacement(c));
    out.append(reinterpret_cast<const char*>(buffer), n);
}

void appendUtf16(std::u16string& out, char32_t c) {
    char16_t buffer[U16_MAX_LENGTH];
    std::size_t n = 0;
    U16_APPEND_UNSAFE(buffer, n, scalarOrReplacement(c));
    out.append(buffer, n);
}

}  // namespace

std::u32string utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    forEachUtf8CodePoint(utf8, [&](char32_t c) { out.push_back(c); });
    return out;
}

std::string utf32ToUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (char32_t c : utf32) appendUtf8(out, c);
    return out;
}

std::size_t utf8Length(std::string_view utf8) {
    std::size_t n = 0;
    forEachUtf8CodePoint(utf8, [&](char32_t) { ++n; });
    return n;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result: a code point of 1, 2, 3 or 4 bytes takes 1, 1, 1 or 2 UTF-16
    // units.
    out.reserve(utf8.size());
    forEachUtf8CodePoint(utf8, [&](char32_t c) { appendUtf16(out, c); });
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    forEachUtf16CodePoint(utf16, [&](char32_t c) { appendUtf8(out, c); });
    return out;
}

}  // namespace engine
