/*
 * Converts words between UTF-8 and code points and changes their case through ICU's
 * single-character mappings. The UTF-8 case functions chain the others: decode, map code point by
 * code point, encode again. As the mapping is one to one, a word keeps its number of code points,
 * though its length in bytes may change. No state is kept between calls.
 */
#include "game/core/util/WordText.h"

#include <unicode/uchar.h>

namespace quelt::utils {

std::u32string WordText::ToCodePoints(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = uint8_t(s[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // can't start a sequence. For "ß" (0xC3 0x9F) extra is 1, the mask 0x3f >> 1 leaves 3, and
        // (3 << 6) | 0x1f gives 0xDF.
        int extra = b < 0x80 ? 0 : (b & 0xe0) == 0xc0 ? 1 : (b & 0xf0) == 0xe0 ? 2 : (b & 0xf8) == 0xf0 ? 3 : -1;
        char32_t cp = extra <= 0 ? b : char32_t(b & (0x3f >> extra));
        // A sequence cut off by the end of the string fails here, before the loop could read past
        // it.
        bool ok = extra >= 0 && i + size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = uint8_t(s[i + size_t(k)]);
            ok = (c & 0xc0) == 0x80;
            cp = (cp << 6) | (c & 0x3f);
        }
        // Just the lead byte is skipped, so a valid character right after a broken sequence is
        // still decoded.
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

std::string WordText::ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xc0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            out.push_back(char(0xe0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(char(0x80 | (c & 0x3f)));
        } else {
            out.push_back(char(0xf0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3f)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(char(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

char32_t WordText::ToUpper(char32_t c) { return char32_t(u_toupper(UChar32(c))); }
char32_t WordText::ToLower(char32_t c) { return char32_t(u_tolower(UChar32(c))); }

std::u32string WordText::ToUpper(std::u32string_view text) {
    std::u32string out(text);
    for (auto& c : out) c = ToUpper(c);
    return out;
}

std::string WordText::ToUpperUtf8(std::string_view utf8) { return ToUtf8(ToUpper(ToCodePoints(utf8))); }

std::string WordText::ToLowerUtf8(std::string_view utf8) {
    auto text = ToCodePoints(utf8);
    for (auto& c : text) c = ToLower(c);
    return ToUtf8(text);
}

}  // namespace quelt::utils
