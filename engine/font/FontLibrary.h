#pragma once
// Text to bitmaps. Fonts are found through fontconfig per script (Latin and Cyrillic: Noto Sans or
// DejaVu Sans; Thai: Noto Sans Thai; Japanese: Noto Sans CJK JP), and any character those lack
// goes to whichever installed font has it, so mixed strings draw every character. Runs are shaped
// with HarfBuzz (through SDL2_ttf), which places Thai marks. Rendered strings are kept in an LRU
// cache. A font that cannot be found is logged once by name and the next choice is used.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/font/Script.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Types.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct FontLibraryOptions {
    // Fonts tried first for a script, before the built-in choices: family names, or paths of font files.
    std::vector<std::pair<Script, std::vector<std::string>>> preferred;
    // Rendered strings kept for reuse.
    size_t cacheCapacity = 256;
};

class FontLibrary {
public:
    explicit FontLibrary(FontLibraryOptions options = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // `pixelSize` is the em size in pixels. The bitmap is `colour` with the text's coverage in its
    // alpha; '\n' starts a new line. Never null; empty (0 wide) for empty text.
    BitmapPtr renderText(std::string_view utf8, int pixelSize, Color colour, bool bold = false);
    Size measureText(std::string_view utf8, int pixelSize, bool bold = false);

    // Wrapped to `maxWidth` pixels (breaking where the language allows, inside a word only when a
    // word alone is too wide) and aligned; the bitmap is maxWidth wide. maxWidth <= 0 does not wrap.
    BitmapPtr renderTextBlock(std::string_view utf8, int pixelSize, Color colour, int maxWidth, TextAlign alignment,
                              bool bold = false);
    // The size the block's text takes: its widest line and all lines' height.
    Size measureTextBlock(std::string_view utf8, int pixelSize, int maxWidth, bool bold = false);

    // Height of one line of the main (Latin) font.
    int lineHeight(int pixelSize, bool bold = false);
    // The family (or file) that draws the character; empty when no installed font has it.
    std::string fontFor(char32_t codePoint, bool bold = false);
    size_t cachedTextCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
