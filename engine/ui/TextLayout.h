#pragma once
// Lays styled text out in lines and draws it into one bitmap. Rich text knows
// <color=#RRGGBB[AA]>..</color> and <b>..</b>; a tag that does not parse, or a closing tag with
// nothing to close, stays in the text as written. Sizes are pixels.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Types.h"

namespace engine {

class FontLibrary;

struct StyledRun {
    std::string text;
    Color color;
    bool bold = false;
    bool operator==(const StyledRun&) const = default;
};

// The text as runs of one style each; without richText, one run of the whole string.
std::vector<StyledRun> parseRichText(std::string_view text, Color base, bool bold, bool richText = true);

struct TextLine {
    std::vector<StyledRun> runs;
    int width = 0;
    int height = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;   // of the widest line
    int height = 0;  // every line, spaced by lineSpacing
};

class TextLayout {
public:
    // Lines broken at '\n' and, with maxWidth > 0, where the language allows once a line gets wider
    // (inside a word only when the word alone is too wide). Trailing spaces of a line do not count.
    static TextBlock layout(FontLibrary& fonts, const std::vector<StyledRun>& runs, int pixelSize, int maxWidth,
                            float lineSpacing);
    // The block drawn with each line placed by `align` (0 left, 0.5 centred, 1 right); `flat`
    // draws every run in that one colour. Null for a block with nothing to show.
    static BitmapPtr render(FontLibrary& fonts, const TextBlock& block, int pixelSize, float align, float lineSpacing,
                            std::optional<Color> flat = std::nullopt);
};

}  // namespace engine
