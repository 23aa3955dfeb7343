/*
 * Turns text into a form that fits in a URL and back. Encode applies Base64, a partial reversal
 * and escaping; Decode undoes them in the opposite order and gives up with nullopt at the first
 * step that fails. The reversal is its own inverse, so both directions share one helper.
 */
#include "game/meta/cloud/SaveCodec.h"

#include <algorithm>

#include "game/core/util/Base64.h"

namespace SaveCodec {
namespace {
// The characters before the first "=" reversed; the padding stays at the end.
std::string reverseBeforePadding(std::string_view text) {
    // Without padding, find returns npos, which min cuts down to the length. "YWI=" becomes
    // "IWY=".
    const size_t cut = std::min(text.find('='), text.size());
    return Reverse(text.substr(0, cut)) + std::string(text.substr(cut));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string Reverse(std::string_view text) {
    return std::string(text.rbegin(), text.rend());
}

std::string UrlEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The loop variable is unsigned because a negative char would index kHex out of range. "+" is
    // 0x2B and becomes "%2B".
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::optional<std::string> UrlUnescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // A cut-off escape such as "%4" gives -1 for the missing digit and is rejected, like a
        // non-hex digit.
        const int hi = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int lo = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(char(hi * 16 + lo));
        i += 2;
    }
    return out;
}

std::string Encode(std::string_view text) {
    return UrlEscape(reverseBeforePadding(Base64::Encode(text)));
}

std::optional<std::string> Decode(std::string_view text) {
    auto unescaped = UrlUnescape(text);
    if (!unescaped) return std::nullopt;
    // Unescaping has to come first: padding travels as "%3D", and the reversal looks for a literal
    // "=".
    auto bytes = Base64::Decode(reverseBeforePadding(*unescaped));
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace SaveCodec
