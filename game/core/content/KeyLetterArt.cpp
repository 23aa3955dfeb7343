#include "game/core/content/KeyLetterArt.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/text/Utf.h"

namespace quelt::model {

namespace {
// A mark alone (a Thai vowel or tone mark) is shown as usual, on a dotted circle: by itself it
// has nothing to sit on and falls outside the line.
std::string Shown(std::string_view letter) {
    std::u32string text = engine::utf8ToUtf32(letter);
    if (text.size() == 1 && u_charType(UChar32(text[0])) == U_NON_SPACING_MARK)
        return "\u25CC" + std::string(letter);
    return std::string(letter);
}
}  // namespace

engine::Bitmap KeyLetterArt::Draw(engine::FontLibrary& fonts, std::string_view letter) {
    engine::Bitmap cell(kCell, kCell);
    engine::BitmapPtr glyph = fonts.renderText(Shown(letter), kPixelSize, kColour, true);
    if (!glyph || glyph->empty()) return cell;
    // Letters keep a common baseline (the line box centred); ink that would leave the cell, as a
    // Thai mark alone does far above or below the middle, is centred itself.
    int left = glyph->width, top = glyph->height, right = -1, bottom = -1;
    for (int y = 0; y < glyph->height; ++y)
        for (int x = 0; x < glyph->width; ++x)
            if (glyph->pixel(x, y).a > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return cell;
    int dx = (kCell - (right - left + 1)) / 2 - left;
    int dy = (kCell - glyph->height) / 2;
    if (top + dy < 0 || bottom + dy >= kCell) dy = (kCell - (bottom - top + 1)) / 2 - top;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (x + dx >= 0 && x + dx < kCell && y + dy >= 0 && y + dy < kCell)
                cell.setPixel(x + dx, y + dy, glyph->pixel(x, y));
    return cell;
}

}  // namespace quelt::model
