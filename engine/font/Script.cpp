/*
 * Assigns code points to scripts by binary search in a range table, names the tag the shaper gets
 * for each script, and decodes UTF-8 one code point at a time. Malformed input decodes to U+FFFD,
 * which no range lists, so it counts as Common.
 */
#include "engine/font/Script.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct ScriptRange {
    char32_t first, last;
    Script script;
};

// Sorted by first code point; anything not listed is Common.
constexpr std::array kRanges{
    ScriptRange{0x0041, 0x005A, Script::Latin},     ScriptRange{0x0061, 0x007A, Script::Latin},
    ScriptRange{0x00AA, 0x00AA, Script::Latin},     ScriptRange{0x00BA, 0x00BA, Script::Latin},
    ScriptRange{0x00C0, 0x00D6, Script::Latin},     ScriptRange{0x00D8, 0x00F6, Script::Latin},
    ScriptRange{0x00F8, 0x02AF, Script::Latin},     ScriptRange{0x0300, 0x036F, Script::Inherited},
    ScriptRange{0x0400, 0x052F, Script::Cyrillic},  ScriptRange{0x0E00, 0x0E7F, Script::Thai},
    ScriptRange{0x1AB0, 0x1AFF, Script::Inherited}, ScriptRange{0x1C80, 0x1C8F, Script::Cyrillic},
    ScriptRange{0x1DC0, 0x1DFF, Script::Inherited}, ScriptRange{0x1E00, 0x1EFF, Script::Latin},
    ScriptRange{0x200C, 0x200D, Script::Inherited}, ScriptRange{0x20D0, 0x20FF, Script::Inherited},
    ScriptRange{0x2DE0, 0x2DFF, Script::Cyrillic},  ScriptRange{0x3000, 0x30FF, Script::Japanese},
    ScriptRange{0x31F0, 0x31FF, Script::Japanese},  ScriptRange{0x3400, 0x4DBF, Script::Japanese},
    ScriptRange{0x4E00, 0x9FFF, Script::Japanese},  ScriptRange{0xA640, 0xA69F, Script::Cyrillic},
    ScriptRange{0xF900, 0xFAFF, Script::Japanese},  ScriptRange{0xFE00, 0xFE0F, Script::Inherited},
    ScriptRange{0xFE20, 0xFE2F, Script::Inherited}, ScriptRange{0xFF00, 0xFFEF, Script::Japanese},
};

static_assert(std::is_sorted(kRanges.begin(), kRanges.end(),
                             [](const ScriptRange& a, const ScriptRange& b) { return a.last < b.first; }));

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

Script scriptOf(char32_t cp) {
    // Finds the first range that starts after cp; the one before it is the only range that can
    // hold cp. For 0x00D7 the search stops at 0x00D8, steps back to 0x00C0-0x00D6, and cp lies
    // past its end: Common.
    auto it = std::upper_bound(kRanges.begin(), kRanges.end(), cp,
                               [](char32_t c, const ScriptRange& r) { return c < r.first; });
    if (it == kRanges.begin()) return Script::Common;
    --it;
    return cp <= it->last ? it->script : Script::Common;
}

const char* shapingTag(Script script) {
    switch (script) {
        case Script::Cyrillic: return "Cyrl";
        case Script::Thai: return "Thai";
        case Script::Japanese: return "Hira";
        case Script::Common:
        case Script::Inherited:
        case Script::Latin: return "Latn";
    }
    return "Latn";
}

char32_t nextCodePoint(std::string_view s, size_t& offset) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(offset);
    // The high bits of the lead byte give the length: 110 is two bytes, 1110 three, 11110 four. A
    // stray continuation byte (10...) gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // The caller must keep offset below s.size(). Stepping over a single byte lets decoding pick
    // up again at the next valid lead.
    if (length == 0 || offset + length > s.size()) {
        ++offset;
        return kReplacement;
    }
    // The mask keeps the payload bits of the lead. E3 81 82 gives 0x3, then 0xC1, then 0x3042.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    offset += length;
    // Rejects overlong forms (C0 80 would give 0, below 0x80), surrogates and values past
    // Unicode's end. Such a sequence has been stepped over whole and yields one U+FFFD.
    bool valid = cp >= kSmallest[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    return valid ? cp : kReplacement;
}

}  // namespace engine
