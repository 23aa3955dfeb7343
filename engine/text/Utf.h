#pragma once
// Conversions between UTF-8 (files, UI texts), UTF-32 (where letters are counted or indexed: one
// wheel letter is one code point) and UTF-16. Ill-formed input never fails: each maximal ill-formed
// subsequence, unpaired surrogate or out-of-range value becomes U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

std::u32string utf8ToUtf32(std::string_view utf8);
std::string utf32ToUtf8(std::u32string_view utf32);
// Code points in `utf8`, counted as utf8ToUtf32 would decode them.
std::size_t utf8Length(std::string_view utf8);

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
